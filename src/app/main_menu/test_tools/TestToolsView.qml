// The view of a `TestToolsPanel`. Only testers see it, so its texts are not translated.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ui

Panel {
    id: root

    readonly property var statistics: model.Statistics

    component Reading: GameText {
        width: 110
        height: Theme.touchTarget
    }

    component Tool: GameButton {
        width: 208
        tone: Theme.wood
        textSize: Theme.textBody
        horizontalPadding: Theme.gap
    }

    component Grant: Row {
        id: grant

        required property var model
        property string caption

        spacing: Theme.gap

        Tool { model: grant.model.BtnGet; text: grant.caption; tone: Theme.primary }
        GameSlider { model: grant.model.MySlider; Accessible.name: grant.caption }
        Reading { model: grant.model.TxtValue }
        GameSlider { width: 280; model: grant.model.SliderMultiplier; Accessible.name: "Multiplier" }
        Reading { model: grant.model.TxtMultiplier }
    }

    contentWidth: 1104

    Column {
        spacing: Theme.gap
        Keys.onPressed: event => root.statistics.KeyPressed(event.key)
        Component.onCompleted: forceActiveFocus()

        GameText { width: parent.width; text: "Test tools"; size: Theme.textTitle; tint: Theme.textAccent }
        Grant { model: root.model.Coins; caption: "Add coins" }
        Grant { model: root.model.Experience; caption: "Add XP" }

        Row {
            spacing: Theme.gap

            Tool { model: root.model.Level.BtnLevel; text: "Set level"; tone: Theme.primary }
            IconButton { model: root.model.Level.BtnLevelDown; text: "Lower"; glyph: "remove" }
            Reading { model: root.model.Level.TxtLvl; size: Theme.textHeading }
            IconButton { model: root.model.Level.BtnLevelUp; text: "Higher"; glyph: "add" }
            Tool { model: root.model.BtnTestOptions; text: "Level 31" }
        }

        Row {
            spacing: Theme.gap

            Tool { text: "+1000 XP"; onClicked: root.statistics.IncreaseXp() }
            Tool { text: "+1 game"; onClicked: root.statistics.IncreasePlayed() }
            Tool { text: "+1 win"; onClicked: root.statistics.IncreaseWin() }
            Tool { text: "Win 1000"; onClicked: root.statistics.IncreaseCoinsWin(1000) }
            Tool { text: "Reload menu"; tone: Theme.danger; onClicked: root.statistics.ExitGame() }
        }

        GameText {
            width: parent.width
            text: "Keys: X for experience, Left and Right for coins, Up and Down for gems"
            size: Theme.textSmall
            tint: Theme.textMuted
        }
    }
}

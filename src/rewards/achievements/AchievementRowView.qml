// The view of an `AchievementDetailsItem`: felt while the goal is open, cream once it is reached.
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Tile {
    id: root

    required property var model
    readonly property bool reached: model.BgCompletedIndicator.active

    View.of: model
    height: 132
    light: reached
    highlighted: model.BtnClaim.active

    AchievementBadge {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        picture: root.model.Icon
        earned: root.reached
    }

    Column {
        x: 134
        anchors.verticalCenter: parent.verticalCenter
        width: 500

        GameText {
            width: parent.width
            height: 40
            horizontalAlignment: Text.AlignLeft
            model: root.model.TxtName
            size: Theme.textButton
            tint: root.reached ? Theme.danger.edge : Theme.textAccent
        }

        GameText {
            width: parent.width
            height: 38
            bottomPadding: 6
            horizontalAlignment: Text.AlignLeft
            model: root.model.TxtTitle
            size: Theme.textLabel
            tint: root.reached ? Theme.textOnLight : Theme.text
        }

        Row {
            spacing: 12

            FillBar {
                anchors.verticalCenter: parent.verticalCenter
                width: 330
                height: 26
                value: root.model.SliderProgress.value
            }

            GameText {
                width: 164
                horizontalAlignment: Text.AlignLeft
                text: root.model.TxtAchievedValue.text + " / " + root.model.TxtTargetValue.text
                size: Theme.textSmall
                tint: root.reached ? Theme.primary.edge : Theme.text
            }
        }
    }

    Flow {
        x: 654
        anchors.verticalCenter: parent.verticalCenter
        width: 226
        spacing: 6

        AmountChip {
            View.of: root.model.RewardObjCoin
            width: parent.width
            height: 54
            label: root.model.TxtCoinValue
        }

        AmountChip {
            View.of: root.model.RewardObjGem
            width: 104
            height: 44
            gems: true
            label: root.model.TxtGemValue
        }

        AmountChip {
            View.of: root.model.RewardObjXp
            width: 116
            height: 44
            sprite: "Images/catalogue/xp"
            label: root.model.TxtXpValue
        }
    }

    Item {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 172
        height: Theme.touchTarget

        GameButton {
            anchors.fill: parent
            model: root.model.BtnClaim
            key: "Claim"
            horizontalPadding: Theme.gap
        }

        GameButton {
            anchors.fill: parent
            model: root.model.BtnGo
            key: "Go"
            tone: Theme.secondary
            horizontalPadding: Theme.gap
        }

        Column {
            View.of: root.model.TxtClaimed
            anchors.fill: parent

            Art {
                width: parent.width
                height: 56
                sprite: "Images/icons/check"
            }

            GameText {
                width: parent.width
                key: "Claimed"
                size: Theme.textSmall
                tint: Theme.primary.edge
            }
        }
    }
}

// The top bar of a `UIManagerHearts`: its buttons, the stake and the round.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model._topPanel

    Row {
        x: 12
        y: 8

        IconButton {
            model: root.model.MenuButton
            key: "Menu"
            glyph: "menu"
        }

        IconButton {
            model: root.model.ScoreButton
            key: "Scores"
            sprite: "Images/icons/trophy"
        }

        IconButton {
            model: root.model.HistoryButton
            key: "Played cards"
            sprite: "Images/icons/history"
        }
    }

    Row {
        x: 18
        y: 104
        spacing: Theme.gapSmall

        Rectangle {
            y: 4
            width: round.implicitWidth + 2 * Theme.gap
            height: 44
            radius: height / 2
            color: Theme.plate
            border.width: 2
            border.color: Theme.goldDark

            GameText {
                id: round

                anchors.centerIn: parent
                model: root.model.RoundNumberText
                size: 26
            }
        }

        AmountChip {
            View.of: root.model._coinUiHolder
            height: 52
            label: root.model.StakeText
        }

        GameText {
            height: 52
            model: root.model.levelTest
            size: Theme.textSmall
        }
    }
}

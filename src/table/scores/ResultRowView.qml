// One row of the results. The player's own is cream.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Tile {
    id: root

    required property var model
    readonly property color ink: light ? Theme.textOnLight : Theme.text

    light: model.human
    highlighted: model.rank === 1

    Row {
        x: Theme.gap
        spacing: 14

        Art {
            width: 76
            height: root.height
            sprite: "Images/icons/rank_" + root.model.rank
        }

        Art {
            width: 88
            height: root.height
            model: root.model.PlayerImage
        }

        GameText {
            width: 210
            height: root.height
            horizontalAlignment: Text.AlignLeft
            model: root.model.PlayerName
            size: Theme.textHeading
            tint: root.ink
        }

        GameText {
            width: 110
            height: root.height
            model: root.model.FinalScore
            size: Theme.textTitle
            tint: root.ink
        }

        AmountChip {
            anchors.verticalCenter: parent.verticalCenter
            width: 206
            height: 64
            label: root.model.TotalCoins

            // The chip lets the cream through, on which red is hard to read.
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: 20
                radius: height / 2
                color: Theme.fade
            }
        }
    }
}

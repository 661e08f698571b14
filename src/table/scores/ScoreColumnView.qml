// One seat's column of the score board.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    required property real headHeight
    required property real rowHeight
    required property real totalHeight
    property bool own: false

    Rectangle {
        anchors.fill: parent
        visible: root.own
        radius: Theme.radius
        color: Qt.alpha(Theme.gold, 0.1)
        border.width: 2
        border.color: Qt.alpha(Theme.gold, 0.55)
    }

    Art {
        id: portrait

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        width: 84
        height: 84
        model: root.model.PlayerImageHolder
    }

    Art {
        x: portrait.x + 52
        y: -12
        width: 52
        height: 52
        rotation: 24
        visible: root.model.leading
        sprite: "Images/icons/crown"

        PuchukEffect {}
    }

    GameText {
        x: Theme.gapSmall
        y: portrait.y + portrait.height
        width: root.width - 2 * x
        height: root.headHeight - y
        model: root.model.PlayerName
        tint: root.own ? Theme.textAccent : Theme.text
    }

    Repeater {
        model: root.model.ScoreTextInstances

        GameText {
            required property int index
            required property var item

            y: root.headHeight + index * root.rowHeight
            width: root.width
            height: root.rowHeight
            model: item
            size: Theme.textButton
            tint: text === "0" ? Theme.good : Theme.text
        }
    }

    Tile {
        x: 12
        y: root.height - root.totalHeight + 6
        width: root.width - 2 * x
        height: root.totalHeight - 18
        radius: Theme.radiusSmall
        light: true
        highlighted: root.model.leading

        Rectangle {
            x: 12
            y: parent.height - 14
            width: parent.width - 2 * x
            height: 7
            radius: 3
            color: Theme.shadow

            Rectangle {
                width: parent.width * root.model.danger
                height: parent.height
                radius: parent.radius
                color: Qt.tint(Theme.goldMid, Qt.alpha(Theme.danger.base, root.model.danger))
            }
        }

        GameText {
            width: parent.width
            height: parent.height - 12
            model: root.model.TotalScore
            size: Theme.textTitle
            tint: Theme.textOnLight
        }
    }

    Bevel {
        readonly property real rowMiddle: root.headHeight + (root.model.ScoreTextInstances.count - 0.5) * root.rowHeight

        View.of: root.model.DummyScoreDisplayText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60 + (rowMiddle - 60) * root.model.flight - height / 2
        width: 92
        height: 64
        radius: 30
        lip: 4
        scale: 1.3 - 0.6 * root.model.flight
        tone: points.text === "0" ? Theme.primary : Theme.danger

        GameText {
            id: points

            anchors.fill: parent
            text: root.model.DummyScoreDisplayText.text
            size: Theme.textTitle
            outline: Theme.outline
        }
    }
}

// An `AchievementTile` on the trophy shelf: its medallion stands on a board that bears its name.
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model

    Art {
        anchors.centerIn: badge
        width: 200
        height: 200
        sprite: "Images/effects/glow"
        opacity: 0.6
    }

    AchievementBadge {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 116
        picture: root.model.Icon
    }

    Bevel {
        id: board

        x: Theme.gapSmall
        y: 122
        width: parent.width - 2 * x
        height: 54
        radius: Theme.radiusSmall
        lip: 4
        tone: Theme.wood

        GameText {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            model: root.model.TxtName
            size: Theme.textLabel
            tint: Theme.textAccent
            outline: Theme.wood.edge
        }
    }

    GameText {
        anchors.top: board.bottom
        anchors.topMargin: 6
        anchors.left: board.left
        anchors.right: board.right
        height: 62
        verticalAlignment: Text.AlignTop
        model: root.model.TxtTitle
        size: Theme.textSmall
        wrap: true
    }
}

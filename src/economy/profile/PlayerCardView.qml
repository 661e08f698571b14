// A `PlayerCard` on a dark plate: the avatar, and beside it the name over the level bar.
import QtQuick
import Hearts.Economy
import Hearts.Ui

Item {
    id: root

    required property var model

    implicitWidth: 440
    implicitHeight: 104

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: height / 2
        color: Theme.plate
        border.width: 2
        border.color: Theme.goldDark
    }

    AvatarFrame {
        id: avatar

        width: root.height
        model: root.model.PlayerAvatar
    }

    GameText {
        x: bar.x + Theme.gapSmall
        y: 6
        width: bar.width - 2 * Theme.gapSmall
        height: 40
        model: root.model.PlayerName
        horizontalAlignment: Text.AlignLeft
    }

    LevelBarView {
        id: bar

        x: avatar.width + Theme.gapSmall
        y: root.height - height - 6
        width: root.width - x - Theme.gapLarge
        height: 56
        model: root.model
    }
}

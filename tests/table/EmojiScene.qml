// Four portraits on felt, in place of the table.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Table
import Hearts.Ui

Rectangle {
    id: root

    required property var scene

    color: Theme.felt

    Repeater {
        model: [Qt.point(0.2, 0.8), Qt.point(0.09, 0.4), Qt.point(0.5, 0.16), Qt.point(0.91, 0.4)]

        Art {
            id: portrait

            required property int index
            required property point modelData

            x: root.width * modelData.x - width / 2
            y: root.height * modelData.y - height / 2
            width: 110
            height: 110
            sprite: "Images/bots/" + index

            EmojiSeatButton {
                anchors.fill: parent
                emoji: root.scene.emoji
                seat: portrait.index
            }
        }
    }

    TableEmojiView {
        anchors.fill: parent
        model: root.scene.emoji
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

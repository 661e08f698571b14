// A reward button of the main menu: a picture standing on a plaque with its name.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    property string sprite
    property Tone tone: Theme.wood
    // Active while a reward waits behind the button.
    property var dot: null
    // While the menu is shown from a still picture, the button keeps no picture of its own.
    property bool shownAsStill: false

    implicitWidth: 204
    implicitHeight: 132

    // One picture, which the tables moving beside it leave as it is. It has room for the picture and
    // the dot, which stand out of the button a little.
    Item {
        x: -Theme.gap
        y: -Theme.gap
        width: root.width + 2 * Theme.gap
        height: root.height + 2 * Theme.gap
        layer.enabled: Viewport.layers && !root.shownAsStill
        layer.textureSize: Viewport.pixelsOf(Qt.size(width, height), Viewport.density)

        Bevel {
            x: Theme.gap
            y: parent.height - Theme.gap - height
            width: root.width
            height: 92
            tone: root.tone
            down: root.down

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -48
                width: 96
                height: 96
                sprite: root.sprite
            }

            GameText {
                x: Theme.gapSmall
                y: 42
                width: parent.width - 2 * x
                height: 34
                key: root.key
                size: 25
                tint: root.tone.text
                outline: root.tone.textOutline
            }
        }

        NotificationDot {
            x: Theme.gap + root.width - width * 0.8
            y: Theme.gap + 30
            model: root.dot
            visible: root.dot?.active ?? false
        }
    }
}

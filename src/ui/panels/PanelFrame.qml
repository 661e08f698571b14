// Deep felt in a walnut frame with gold trim.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    // One picture, drawn again only when the size changes, with room for the shadow and the crest.
    Item {
        id: frame

        readonly property real margin: 24

        x: -margin
        y: -margin
        width: root.width + 2 * margin
        height: root.height + 2 * margin
        layer.enabled: Viewport.layers
        layer.smooth: true
        layer.textureSize: Viewport.pixelsOf(Qt.size(width, height), Viewport.density)

        Item {
            x: frame.margin
            y: frame.margin
            width: root.width
            height: root.height

            Rim {
                anchors.margins: -12
                anchors.topMargin: 0
                anchors.bottomMargin: -20
                radius: Theme.radiusLarge + 12
                border.width: 28
                border.color: Theme.shadow
            }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.walnutLight }
                    GradientStop { position: 0.25; color: Theme.walnut }
                    GradientStop { position: 1; color: Qt.lighter(Theme.walnutDark, 1.25) }
                }

                Rim { border.width: 4; border.color: Theme.sheen }
                Rim { anchors.margins: -1 }
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 15
                radius: Theme.radiusLarge - 14
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.darker(Theme.felt, 1.12) }
                    GradientStop { position: 0.55; color: Theme.feltDark }
                    GradientStop { position: 1; color: Theme.feltDeep }
                }

                Rim { border.width: 8; border.color: Theme.shadow }
                Rim { anchors.margins: -1; border.color: Theme.goldMid }
            }

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height - 38
                width: 192
                height: 48
                sprite: "Images/effects/crest"
            }
        }
    }

    InputBlocker {}
}

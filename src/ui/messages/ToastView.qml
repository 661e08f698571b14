// One `ToastNotificationPanel`: a short notice at the top that closes by itself.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

PanelView {
    id: root

    z: Theme.layerToasts + model.order

    Item {
        Tile {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gapLarge
            width: line.width + 2 * Theme.radiusLarge
            height: 88
            radius: height / 2
            light: true
            border.width: 4
            border.color: Theme.goldMid

            Row {
                id: line

                anchors.centerIn: parent
                spacing: Theme.gap

                Art {
                    width: 60
                    height: 60
                    model: root.model._icon
                }

                GameText {
                    width: Math.min(Math.ceil(implicitWidth), 1060)
                    height: 60
                    model: root.model._messageText
                    tint: Theme.textOnLight
                }
            }
        }
    }
}

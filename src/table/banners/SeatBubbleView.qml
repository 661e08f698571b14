// Shows a `BubbleMessageView`. It stands at the top left of the canvas.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    OnDemand {
        View.of: root.model.BidPanel
        anchors.centerIn: parent
        width: 170
        height: 64
        active: root.model.BidPanel.active

        Tile {
            light: true

            GameText {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                model: root.model.MessageText
                tint: Theme.textOnLight
            }
        }
    }

    Repeater {
        model: root.model.Copies

        GameText {
            required property var item

            anchors.centerIn: root
            model: item
            outline: Theme.outline
        }
    }
}

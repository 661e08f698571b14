// Shows an onTouchParticle. It belongs at the canvas's origin, above everything, and takes no input.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform

Repeater {
    id: root

    required property var sparkles

    model: sparkles.Bursts

    Item {
        id: burst

        required property var item

        View.of: item

        Repeater {
            model: 6

            Art {
                required property int index
                readonly property real reach: (index % 2 ? 38 : 58) * burst.item.progress

                x: Math.cos(index * Math.PI / 3) * reach - width / 2
                y: Math.sin(index * Math.PI / 3) * reach - height / 2
                width: 34
                height: 34
                sprite: "Images/icons/sparkle"
                scale: Math.sin(burst.item.progress * Math.PI) * (index % 2 ? 0.6 : 1)
            }
        }
    }
}

// An emoji on the table: a point on the canvas, with its layers centred on it.
import QtQuick
import Hearts.Platform

Item {
    id: root

    required property var model

    View.of: model

    Item {
        View.of: root.model.body

        Repeater {
            model: root.model.parts

            Item {
                id: part

                required property var item

                View.of: item

                Art {
                    anchors.centerIn: parent
                    width: part.item.size
                    height: part.item.size
                    sprite: part.item.source
                    transform: Scale {
                        origin.x: part.item.size / 2
                        origin.y: part.item.size / 2
                        xScale: part.item.stretch
                        yScale: 1 / part.item.stretch
                    }
                }
            }
        }
    }
}

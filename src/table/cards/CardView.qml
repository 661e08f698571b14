// One `Card`, at its place on the felt. It keeps its size and is only transformed, so a move, a
// turn or a change of scale rasterises nothing.
import QtQuick
import Hearts.Platform

MouseArea {
    id: root

    required property var model
    required property var camera
    required property var touch
    readonly property bool faceUp: !model.sprite.includes("CardsBack")

    View.of: model
    x: camera.origin.x + model.position.x * camera.unit - width / 2
    y: camera.origin.y - model.position.y * camera.unit - height / 2
    z: model.sortingOrder
    width: camera.cardSize.width
    height: camera.cardSize.height
    enabled: model.touchable
    Accessible.role: Accessible.Button
    Accessible.name: objectName
    Accessible.ignored: !faceUp
    onPressed: mouse => touch.Touched(model, mapToItem(parent, mouse.x, mouse.y))
    onPositionChanged: mouse => touch.Dragging(mapToItem(parent, mouse.x, mouse.y))
    onReleased: touch.Released()
    onCanceled: touch.Cancelled()

    Item {
        anchors.fill: parent
        transform: Scale {
            origin.x: root.width / 2
            origin.y: root.height / 2
            xScale: root.model.flip.x
            yScale: root.model.flip.y
        }

        Art {
            anchors.centerIn: parent
            width: root.width * 1.2
            height: root.height * 1.139
            visible: root.faceUp
            sprite: root.model.cardGlow ? "Images/CardsBack/Card-Glow" : "Images/effects/card_shadow"
        }

        // Sharp at the size at which that side is mostly seen: in the hand, or on a pile.
        Art {
            anchors.fill: parent
            sprite: root.model.sprite
            rasterSize: root.faceUp ? Qt.size(width * 1.2, height * 1.2) : Qt.size(width * 0.85, height * 0.85)
        }

        Rectangle {
            anchors.fill: parent
            radius: width * 0.08
            visible: root.model.grey > 0
            color: Qt.rgba(0.02, 0.06, 0.05, 0.4 * root.model.grey)
        }
    }
}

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

        Image {
            anchors.centerIn: parent
            width: root.width * 1.2
            height: root.height * 1.139
            visible: root.faceUp
            source: !visible ? "" : Viewport.pictureUrl(
                root.model.cardGlow ? "Images/CardsBack/Card-Glow" : "Images/effects/card_shadow",
                root.camera.cardSize, Viewport.density)
        }

        // Each side is sharp at the size at which it is mostly seen: in the hand, or on a pile. One
        // binding picks both side and size, where an `Art` would rasterise between the two.
        Image {
            anchors.fill: parent
            source: Viewport.pictureUrl(root.model.sprite, root.camera.cardSize,
                                        Viewport.density * (root.faceUp ? 1.2 : 0.85))
        }

        Rectangle {
            anchors.fill: parent
            radius: width * 0.08
            visible: root.model.grey > 0
            color: Qt.rgba(0.02, 0.06, 0.05, 0.36 * root.model.grey)
        }
    }
}

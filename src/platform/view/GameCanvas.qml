// Fills the window with the canvas: the loaded scene, and above it the items put inside.
import QtQuick
import Hearts.Platform

Item {
    default property alias overlays: above.data

    data: Item {
        width: Viewport.canvas.width
        height: Viewport.canvas.height
        scale: Viewport.scale
        transformOrigin: Item.TopLeft

        SceneView {
            anchors.fill: parent
        }

        Item {
            id: above

            anchors.fill: parent
        }
    }
}

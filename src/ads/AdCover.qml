// Covers the canvas with its one child, which exists only while the component `shows` is active.
import QtQuick
import Hearts.Platform
import Hearts.Ui

FloatingItem {
    id: root

    default property Component content
    required property var shows

    z: Theme.layerOutsideServices
    width: Viewport.canvas.width
    height: Viewport.canvas.height
    visible: shows.active

    data: OnDemand {
        anchors.fill: parent
        active: root.shows.active
        content: root.content
    }
}

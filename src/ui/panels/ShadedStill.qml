// Stands in for its `sourceItem` while one of `panels` shades it: a still picture of the source,
// taken as the shading begins and again as a shading panel begins to close, so that what the panel
// uncovers is current. Through so dark an overlay the source barely shows, and the picture costs a
// frame one layer where the source would cost all of its own. Under two such overlays at once it
// shows through less than 1%, and nothing is drawn for it.
import QtQuick
import Hearts.Platform

ShaderEffectSource {
    id: root

    // The `PanelView`s that may stand over the source.
    required property var panels
    readonly property bool closing: panels.some(view => view.shades && view.panel.closing)

    anchors.fill: sourceItem
    textureSize: Viewport.pixelsOf(Qt.size(width, height), Viewport.density)
    live: false
    visible: Viewport.layers && sourceItem.visible && panels.some(view => view.shades)
    opacity: panels.filter(view => view.shades && !view.panel.closing).length > 1 ? 0 : 1
    hideSource: visible
    onVisibleChanged: if (visible) scheduleUpdate()
    onClosingChanged: if (closing) scheduleUpdate()
}

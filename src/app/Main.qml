// The window's content: the scene, and above it whatever outlives scenes. The splash needs none of
// that, so it comes a frame later, and the first picture does not wait for it.
import QtQuick
import Hearts.Platform

GameCanvas {
    id: root

    required property var app

    DeferredView {
        anchors.fill: parent
        source: "AppOverlays.qml"
        properties: ({ app: root.app })
    }
}

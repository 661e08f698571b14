// The view of a `SplashScene`: the opening, and above it its panels. Those come a frame later, so
// that the first picture of the run waits for nothing that it does not show.
import QtQuick
import Hearts.Platform

Item {
    id: root

    required property var scene

    SplashView {
        anchors.fill: parent
        model: root.scene.splash
    }

    DeferredView {
        anchors.fill: parent
        source: "SplashPanelsView.qml"
        properties: ({ scene: root.scene })
    }
}

// The view of a `SplashScene`: the opening, under the overlays.
import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var scene

    SplashView {
        anchors.fill: parent
        model: root.scene.splash
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

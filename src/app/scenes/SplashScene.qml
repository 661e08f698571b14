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

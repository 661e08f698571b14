// What the splash shows above its picture: the privacy panel, and the scene's dialogs and toasts.
import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var scene

    PrivacyPanelView {
        model: root.scene.splash
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var scene

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

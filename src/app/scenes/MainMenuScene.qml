import QtQuick
import Hearts.Economy
import Hearts.Ui

Item {
    id: root

    required property var scene

    RewardCollectorView {
        model: root.scene.rewardCollector
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

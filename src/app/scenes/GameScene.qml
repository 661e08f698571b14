// The view of a `GameScene`: the table, with the reward collector and the overlays above it.
import QtQuick
import Hearts.Economy
import Hearts.Table
import Hearts.Ui

Item {
    id: root

    required property var scene

    CardTableView {
        anchors.fill: parent
        model: root.scene.table
    }

    RewardCollectorView {
        model: root.scene.rewardCollector
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

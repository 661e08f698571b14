// The view of the `RewardsScene`: the reward collector, the two counters and a milestone.
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var scene

    Art {
        anchors.fill: parent
        sprite: "Images/brand/room"
        fillMode: Image.PreserveAspectCrop
        rasterSize: Qt.size(1600, 900)
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap
        spacing: Theme.gap

        CounterView {
            model: root.scene.coins
        }

        CounterView {
            model: root.scene.gems
        }
    }

    MilestoneView {
        x: 60
        y: 300
        model: root.scene.milestone
    }

    RewardCollectorView {
        model: root.scene.collector
    }
}

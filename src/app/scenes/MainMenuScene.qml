import QtQuick
import Hearts.Economy
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var scene

    RewardCollectorView {
        model: root.scene.rewardCollector
    }

    AchievementScreensView {
        model: root.scene.achievements
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

// The window's content: the scene, and above it whatever outlives scenes.
import QtQuick
import Hearts.Ads
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

GameCanvas {
    id: root

    required property var app

    AchievementNotificationView {
        model: root.app.achievementNotifications
    }

    PageViewerView {
        model: root.app.pageViewer
    }

    TouchSparkleView {
        sparkles: root.app.touchSparkle
    }

    SceneChangerView {
        model: root.app.sceneChanger
    }

    RewardBundlesView {
        model: root.app.rewardBundles
    }

    AdServicesView {
        model: root.app.ads
    }
}

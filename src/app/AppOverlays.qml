// What the window shows above every scene, for as long as the app runs.
import QtQuick
import Hearts.Ads
import Hearts.Rewards
import Hearts.Ui

Item {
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

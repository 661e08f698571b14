// The view of a `MainMenuScene`: the menu, then its panels in the order in which they stack.
import QtQuick
import Hearts.Ads
import Hearts.Economy
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var scene

    MainMenuView {
        id: menu

        anchors.fill: parent
        model: root.scene.menu
        cities: root.scene.cities
        shownAsStill: still.visible
    }

    ShadedStill {
        id: still

        sourceItem: menu
        panels: [spinWheel, collector.panelView, menuPanels.levelUp]
    }

    MenuPanelsView {
        id: menuPanels

        model: root.scene.menu
    }

    RewardCollectorView {
        id: collector

        model: root.scene.rewardCollector
    }

    DailyRewardsView {
        model: root.scene.menu.PanelDailyRewards
    }

    SpinWheelView {
        id: spinWheel

        model: root.scene.menu.PanelSpinWheel
    }

    ShopView {
        model: root.scene.menu.shop._shopPanel
    }

    FreeRewardsView {
        model: root.scene.menu.freeRewards.PanelFreeRewards
    }

    AchievementScreensView {
        model: root.scene.menu.achievements
    }

    RatePanelView {
        model: root.scene.menu.PanelRate
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

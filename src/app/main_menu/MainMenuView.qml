// The main menu without its panels: the player and the wallet above, the tables in the middle, the
// reward buttons below.
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Table
import Hearts.Ui

Item {
    id: root

    required property var model
    required property var cities
    // Set while the menu is shown from a still picture: its parts then keep no pictures of their own.
    property bool shownAsStill: false
    readonly property var fit: model.fitter.Fit(
        Qt.size(bottomRow.width, safeArea.height - Theme.gap), topBar.height, [logo.height, tables.height],
        [daily.width, daily.width, daily.width, daily.width], Qt.size(daily.width, daily.height),
        model.fitter.dailyRewardWaits)

    RoomBackdrop {}

    // Only a tall screen has room for it.
    Art {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: safeArea.y + root.fit.centres[0] - height / 2
        width: 640
        height: root.height < 860 ? 0 : Math.min(root.height - 750, 280)
        scale: 0.88 * root.fit.scale
        transformOrigin: Item.Top
        sprite: "Images/brand/logo"
    }

    CityListView {
        id: tables

        y: safeArea.y + root.fit.centres[1] - height / 2
        width: parent.width
        scale: root.fit.scale
        model: root.cities.CitiesEntryScrollView
        shownAsStill: root.shownAsStill
    }

    SafeAreaContainer {
        id: safeArea

        Item {
            id: topBar

            x: Theme.gapLarge
            width: parent.width - 2 * x
            height: 116
            // One picture, which the tables moving below it leave as it is.
            layer.enabled: Viewport.layers && !root.shownAsStill
            layer.textureSize: Viewport.pixelsOf(Qt.size(width, height), Viewport.density)

            BaseButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 440
                height: 104
                model: root.model._profilePanelBtn
                key: "Profile"

                PlayerCardView {
                    anchors.fill: parent
                    model: root.model.player
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                CounterView {
                    model: root.model.CoinCounter
                }

                CounterView {
                    model: root.model.GemCounter
                }

                IconButton {
                    model: root.model.cardDesigns.CardDesignsButton
                    key: "Card Designs"
                    sprite: "Images/icons/cards"
                }

                IconButton {
                    model: root.model._settingPanelBtn
                    key: "Settings"
                    glyph: "settings"
                }
            }
        }

        Item {
            id: bottomRow

            x: topBar.x
            y: parent.height - height - Theme.gap
            width: topBar.width
            height: daily.height

            Row {
                spacing: Theme.gap

                MenuButton {
                    shownAsStill: root.shownAsStill
                    model: root.model.shopButton.ShopPanelOpenButton
                    key: "Shop"
                    sprite: "Images/icons/shop"
                    dot: root.model.shopButton.CollectionAvailableIndicator
                }

                MenuButton {
                    shownAsStill: root.shownAsStill
                    model: root.model.FreeRewardOpenButton
                    key: "Free Rewards"
                    sprite: "Images/icons/gift"
                    dot: root.model.freeRewards.dot.NotificationDot
                }
            }

            MenuButton {
                shownAsStill: root.shownAsStill
                id: daily

                anchors.horizontalCenter: parent.horizontalCenter
                y: root.fit.flexibleTop - bottomRow.y
                tone: root.model.fitter.dailyRewardWaits ? Theme.golden : Theme.wood
                model: root.model.BtnDailyRewards
                key: "Daily Rewards"
                sprite: "Images/icons/daily"
                dot: root.model.dailyDot.Indicator
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                MenuButton {
                    shownAsStill: root.shownAsStill
                    model: root.model.BtnSpinWheel
                    key: "Spin Wheel"
                    sprite: "Images/icons/wheel"
                    dot: root.model.spinDot.Indicator
                }

                MenuButton {
                    shownAsStill: root.shownAsStill
                    model: root.model.AchievementOpenButton
                    key: "Achievements"
                    sprite: "Images/icons/trophy"
                    dot: root.model.achievements.dot.NotificationDot
                }
            }
        }
    }

    InputBlocker {
        View.of: root.cities._clickBlockPanel
    }
}

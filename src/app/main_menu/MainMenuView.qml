// The main menu without its panels: the player and the wallet above, the reward buttons below.
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    RoomBackdrop {}

    SafeAreaContainer {
        Item {
            id: topBar

            x: Theme.gapLarge
            width: parent.width - 2 * x
            height: 124

            BaseButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 440
                height: 104
                model: root.model._profilePanelBtn
                key: "Profile"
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
                    model: root.model.ShopOpenButton
                    key: "Shop"
                    sprite: "Images/icons/shop"
                }

                MenuButton {
                    model: root.model.FreeRewardOpenButton
                    key: "Free Rewards"
                    sprite: "Images/icons/gift"
                }
            }

            MenuButton {
                id: daily

                anchors.horizontalCenter: parent.horizontalCenter
                model: root.model.BtnDailyRewards
                key: "Daily Rewards"
                sprite: "Images/icons/daily"
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                MenuButton {
                    model: root.model.BtnSpinWheel
                    key: "Spin Wheel"
                    sprite: "Images/icons/wheel"
                }

                MenuButton {
                    model: root.model.AchievementOpenButton
                    key: "Achievements"
                    sprite: "Images/icons/trophy"
                    dot: root.model.achievements.dot.NotificationDot
                }
            }
        }
    }
}

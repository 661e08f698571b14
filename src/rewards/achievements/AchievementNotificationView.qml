// The pop-up of a `NotificationDisplayer`, at the top of the screen. Touches pass through it.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

OnDemand {
    id: root

    required property var model
    readonly property var popUp: model.AchievementNotification

    x: (Viewport.canvas.width - width) / 2
    y: Theme.gapLarge
    active: popUp.active

    Tile {
        View.of: root.popUp
        implicitWidth: line.width + line.x + Theme.radiusLarge
        implicitHeight: 104
        radius: height / 2
        light: true
        highlighted: true

        Art {
            anchors.centerIn: badge
            width: 220
            height: 220
            sprite: "Images/effects/rays"
        }

        AchievementBadge {
            id: badge

            x: -10
            anchors.verticalCenter: parent.verticalCenter
            width: 124
            sprite: "Images/icons/trophy"
        }

        Row {
            id: line

            x: 132
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Column {
                GameText {
                    key: "Achievement unlocked!"
                    size: Theme.textLabel
                    tint: Theme.danger.edge
                }

                GameText {
                    width: Math.min(Math.ceil(implicitWidth), 700)
                    model: root.popUp.NotificationTxt
                    size: Theme.textButton
                    tint: Theme.textOnLight
                }
            }

            Row {
                View.of: root.popUp.PanelRewardValues
                anchors.verticalCenter: parent.verticalCenter

                AmountChip {
                    View.of: root.popUp.CoinContainer
                    label: root.popUp.TxtCoinValue
                }

                AmountChip {
                    View.of: root.popUp.GemContainer
                    gems: true
                    label: root.popUp.TxtGemValue
                }

                AmountChip {
                    View.of: root.popUp.XpContainer
                    sprite: "Images/catalogue/xp"
                    label: root.popUp.TxtXpValue
                }
            }
        }
    }
}

// The view of a `LevelUpUIHandler`. The new level waits at the end of the bar, and then takes the
// stage above its rewards.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

PanelView {
    id: root

    panel: model.LevelUpUi
    overlayColor: Theme.cover

    Item {
        Item {
            id: stage

            readonly property bool filling: root.model.ItemsToHideOnSliderUpdated.active
            // 0 at the end of the bar, 1 in the middle of the stage.
            readonly property real arrival: (root.model.newLevelText.scale - 1) / 0.75

            anchors.centerIn: parent

            Item {
                id: spotlight

                x: (1 - stage.arrival) * bar.width / 2
                y: 20 - stage.arrival * 128

                TurningRays {
                    anchors.centerIn: parent
                    width: 760
                    height: 760
                    visible: !stage.filling
                    running: !stage.filling
                    scale: stage.arrival
                }

                SparkBurst {
                    visible: !stage.filling
                    count: 26
                    reach: 520
                    color: Theme.experience
                }
            }

            Item {
                View.of: root.model.ItemsToHideOnSliderUpdated
                y: 20

                FillBar {
                    id: bar

                    readonly property var xp: root.model.XPSlider

                    View.of: xp
                    anchors.centerIn: parent
                    width: 720
                    height: 60
                    border.color: Theme.secondary.edge
                    tone: Theme.secondary
                    value: (xp.value - xp.minimum) / Math.max(1, xp.maximum - xp.minimum)
                }

                LevelBadge {
                    x: bar.x - width / 2
                    y: -height / 2
                    width: 140
                    label: root.model.lastLevelText
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -134
                    spacing: Theme.gap

                    Art {
                        width: 84
                        height: 84
                        sprite: "Images/catalogue/xp"
                    }

                    GameText {
                        height: 84
                        model: root.model.XPPointsText
                        size: Theme.textHuge
                        tint: Theme.experience
                    }
                }
            }

            Art {
                View.of: root.model.newLevelText
                x: spotlight.x - width / 2
                y: spotlight.y - height / 2
                width: 140
                height: 140
                rasterSize: Qt.size(256, 256)
                sprite: "Images/icons/level_badge"

                // Drawn large and scaled down, so that it stays sharp as the badge grows.
                GameText {
                    anchors.centerIn: parent
                    width: 140
                    scale: 0.5
                    text: root.model.newLevelText.text
                    size: 100
                    outline: Theme.secondary.edge
                }
            }

            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -346
                width: 580
                key: "Level Up!"
                // It makes room for the counters once the rewards are on their way.
                visible: stage.filling || root.model.BtnCollect.active

                PuchukEffect {}
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                spacing: 2 * Theme.gapLarge

                Repeater {
                    model: root.model.rewardIconPool

                    RewardIconView {
                        required property var item

                        model: item
                        width: 160
                    }
                }
            }

            GameButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 252
                width: 340
                model: root.model.BtnCollect
                key: "Collect"
                textSize: Theme.textHeading
            }

            GameButton {
                x: 380
                y: 252
                model: root.model.BtnSkip
                key: "Skip"
                tone: Theme.wood
            }

            CloseButton {
                x: 500
                y: -330
                model: root.panel._closeButton
            }
        }
    }
}

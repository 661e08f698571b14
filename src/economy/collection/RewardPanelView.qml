// The content of the `RewardPanel`: the reward in a burst of light, under a title and over the
// buttons. The reward stands in the middle of the screen, where its flight begins.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property bool offering: model._rewardCollectButtonForMultipleChoicesText.active

    Item {
        id: stage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -36

        Art {
            anchors.centerIn: parent
            width: 720
            height: 720
            rasterSize: Qt.size(512, 512)
            sprite: "Images/effects/rays"

            NumberAnimation on rotation {
                from: 0
                to: 30
                duration: 2400
                loops: Animation.Infinite
            }
        }

        SparkBurst {
            count: 26
            reach: 520
            color: Theme.gold
        }

        Item {
            View.of: root.model._singleRewardShowingContianer

            Art {
                anchors.centerIn: parent
                width: 260
                height: 260
                model: root.model.RewardItemImage

                PuchukEffect {
                    scaleList: [1.3, 0.9, 1.05, 1]
                    timerList: [0.22, 0.12, 0.1, 0.08]
                }
            }

            GameText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 112
                model: root.model._rewardValueText
                size: 84
                tint: Theme.textAccent
                outline: Theme.outline

                PuchukEffect {
                    delay: 0.2
                }
            }
        }

        Row {
            View.of: root.model._multipleRewardShowingContainer
            anchors.horizontalCenter: parent.horizontalCenter
            y: -110
            spacing: Theme.gapLarge
            scale: Math.min(1, (root.width - 2 * Theme.gapLarge) / width)

            Repeater {
                model: root.model.Rows

                RewardIconView {
                    required property var item

                    model: item
                    width: 220
                }
            }
        }
    }

    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y - 296
        width: 600
        label: root.model.Heading

        PuchukEffect {}

        Art {
            x: -30
            y: -14
            width: 140
            height: 140
            rotation: -10
            model: root.model.TitleImage
        }
    }

    GameText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: ribbon.y + ribbon.height - 12
        width: root.width * 0.7
        model: root.model.RewardMessageText
        outline: Theme.outline
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.y + 250
        spacing: 2 * Theme.gapLarge

        GameButton {
            width: Math.max(implicitWidth, 320)
            height: 100
            model: root.model.RewardCollect
            label: root.offering ? root.model._rewardCollectButtonForMultipleChoicesText
                                 : root.model._rewardCollectButtonDefaultText
            tone: root.offering ? Theme.wood : Theme.primary
            textSize: root.offering ? Theme.textButton : Theme.textTitle
        }

        MultiplierButton {
            height: 100
            model: root.model.BtnRewardMultiplierWithAd
        }
    }

    Item {
        View.of: root.model._rewardMultiplierText

        GameText {
            anchors.centerIn: parent
            text: root.model._rewardMultiplierText.text
            size: Theme.textTitle
            tint: Theme.good
            outline: Theme.outline
        }
    }
}

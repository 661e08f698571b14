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

        TurningRays {
            id: rays

            anchors.centerIn: parent
            width: 720
            height: 720
        }

        Repeater {
            model: 8

            Art {
                required property int index
                readonly property real angle: index * 2.39996

                x: Math.cos(angle) * (250 + index * 22) - width / 2
                y: Math.sin(angle) * 150 - height / 2
                width: 36 + index % 3 * 14
                height: width
                // Twinkles in time with the rays, once for each turn of their pattern.
                scale: Math.abs(Math.sin(rays.rotation * Math.PI / 30 + angle))
                sprite: "Images/icons/sparkle"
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

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 126
                width: Math.max(220, amount.width + 80)
                height: 96
                radius: height / 2
                color: Theme.plate
                border.width: 4
                border.color: Theme.goldMid

                PuchukEffect {
                    delay: 0.2
                }

                GameText {
                    id: amount

                    anchors.centerIn: parent
                    model: root.model._rewardValueText
                    size: Theme.textHuge
                    tint: Theme.textAccent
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
        // It makes room for the counters once the reward is on its way.
        opacity: root.model.RewardCollect.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.quickMs
            }
        }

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

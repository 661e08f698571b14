// The free-rewards panel: the free one on the left, the chain on the right, the wait below it.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Panel {
    id: root

    titleKey: "Free Rewards"
    contentWidth: 1120
    contentHeight: 530

    Item {
        GameText {
            anchors.fill: parent
            View.of: root.model.NoRewardsNotice
            key: "No free rewards right now"
            size: Theme.textHeading
        }

        Item {
            anchors.fill: parent
            visible: !root.model.NoRewardsNotice.active

            OfferCard {
                id: free

                y: root.model.Chain.topPadding
                width: 340
                height: parent.height - y
                titleKey: "On the House"
                sprite: root.model.ImgFreeRewardCurrency.source
                ready: root.model.BtnFreeRewardParticle.active

                GameText {
                    width: free.innerWidth
                    model: root.model.TxtFreeRewardValue
                    size: Theme.textHuge
                    outline: Theme.outline
                }

                GameButton {
                    width: free.innerWidth
                    model: root.model.BtnFreeReward
                    label: root.model.TxtCollectFreeReward
                }
            }

            Art {
                View.of: root.model.FreeRewardBtnLockMask
                anchors.horizontalCenter: free.horizontalCenter
                y: 150
                width: 110
                height: 110
                sprite: "Images/icons/check"
            }

            Row {
                anchors.horizontalCenter: free.horizontalCenter
                y: free.y - 7
                spacing: 14

                Repeater {
                    id: bulbs

                    model: 9

                    Rectangle {
                        required property int index

                        width: 18
                        height: 18
                        radius: 9
                        color: index < root.model.lights * bulbs.count ? Theme.cream : Theme.goldDark
                        border.width: 3
                        border.color: Theme.goldMid
                    }
                }
            }

            RewardChainView {
                id: chain

                x: free.width + Theme.gapLarge
                width: parent.width - x + Theme.gap
                height: footer.y - Theme.gap
                model: root.model.Chain
            }

            Item {
                id: footer

                x: chain.x
                y: parent.height - height
                width: chain.contentWidth
                height: Theme.touchTarget

                GameText {
                    anchors.fill: parent
                    visible: !wait.visible && !renew.visible
                    key: "Each reward unlocks the next one"
                    tint: Theme.textMuted
                }

                Well {
                    id: wait

                    width: renew.visible ? chain.cellWidth : footer.width
                    height: footer.height
                    visible: root.model.TxtTimerLong.active

                    Column {
                        anchors.centerIn: parent

                        GameText {
                            width: wait.width - Theme.gapLarge
                            key: "New rewards in"
                            size: Theme.textSmall
                            tint: Theme.textMuted
                        }

                        GameText {
                            width: wait.width - Theme.gapLarge
                            model: root.model.TxtTimerLong
                            size: Theme.textHeading
                            tint: Theme.textAccent
                        }
                    }
                }

                GameButton {
                    id: renew

                    anchors.right: parent.right
                    width: chain.cellWidth
                    model: root.model.BtnResetWithAd
                    key: "Renew Now"
                    tone: Theme.advertisement
                }
            }
        }
    }
}

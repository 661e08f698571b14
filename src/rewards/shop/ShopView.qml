// The shop: a gift that comes back on a timer, and a reward for an advertisement.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Rewards
import Hearts.Ui

Panel {
    id: root

    titleKey: "Shop"
    contentWidth: 860
    contentHeight: 500

    Row {
        spacing: Theme.gapLarge

        OfferCard {
            id: gift

            readonly property var offer: root.model._shopFreeRewardTimer

            width: (root.contentWidth - Theme.gapLarge) / 2
            height: root.contentHeight
            titleKey: "Free Gift"
            sprite: ready ? "Images/icons/chest_open" : "Images/icons/chest"
            ready: offer.AvailableIndicator.active

            AmountChip {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 72
                picture: gift.offer._rewardNameIconUpdater.IconImage
                label: gift.offer._rewardNameIconUpdater.ItemNameText
            }

            GameButton {
                width: gift.innerWidth
                model: gift.offer._collectButton
                label: gift.offer.RewardCollectOrTimerText
                tone: gift.ready ? Theme.primary : Theme.wood
                sprite: gift.ready ? "" : "Images/catalogue/time"

                NotificationDot {
                    model: gift.offer.AvailableIndicator
                }
            }
        }

        OfferCard {
            id: video

            readonly property var offer: root.model._shopRewardedAdButton

            width: gift.width
            height: gift.height
            titleKey: "Video Bonus"
            sprite: offer.gems ? "Images/catalogue/gem_multiple" : "Images/catalogue/coin_multiple"
            ready: offer._availableIndicator.active

            AmountChip {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 72
                gems: video.offer.gems
                picture: video.offer._currencyIcon
                label: video.offer._CurrencyValueTxt
            }

            GameButton {
                width: video.innerWidth
                model: video.offer
                label: video.offer.TimerText
                tone: video.ready ? Theme.advertisement : Theme.wood
                sprite: video.ready ? "Images/icons/video" : "Images/catalogue/time"

                NotificationDot {
                    model: video.offer._availableIndicator
                }
            }
        }
    }
}

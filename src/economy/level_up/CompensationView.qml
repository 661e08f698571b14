// The view of an `UpdateCompensationRewardHandler`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    component Gift: Tile {
        id: gift

        property var picture
        property string sprite
        property var amount
        property color tint

        width: 260
        height: 250

        Art {
            anchors.centerIn: heap
            width: 240
            height: 240
            sprite: "Images/effects/glow"
        }

        Art {
            id: heap

            View.of: gift.picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 156
            height: 156
            sprite: gift.sprite
        }

        GameText {
            y: 176
            width: gift.width
            model: gift.amount
            size: Theme.textTitle
            tint: gift.tint
            outline: Theme.outline
        }
    }

    titleKey: "A gift for you"
    closeButton: null

    Column {
        spacing: Theme.gapLarge

        GameText {
            width: parent.width
            model: root.model.TxtMsg
            size: Theme.textButton
            wrap: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            Gift {
                View.of: root.model.CoinItem
                picture: root.model.ImgCoins
                sprite: "Images/catalogue/coin_multiple"
                amount: root.model.TxtCoinValue
                tint: Theme.coin
            }

            Gift {
                View.of: root.model.GemItem
                picture: root.model.ImgGems
                sprite: "Images/catalogue/gem_small_heap"
                amount: root.model.TxtGemValue
                tint: Theme.gem
            }
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            model: root.model.BtnCollect
            key: "Collect"
        }
    }
}

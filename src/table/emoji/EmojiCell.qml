// One emoji of the panel, with its price.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    key: model.emojiName
    enabled: model.appeared

    Item {
        anchors.fill: parent
        visible: root.model.appeared

        PuchukEffect {}

        Tile {
            anchors.fill: parent
        }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.model.PriceContainer.active ? Theme.gapSmall : (root.height - height) / 2
            width: height
            height: root.model.PriceContainer.active ? 98 : 116
            model: root.model.emojiImage
        }

        AmountChip {
            View.of: root.model.PriceContainer
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3
            height: 46
            gems: root.model.pricedInGems
            picture: root.model.CurrencyIconImage
            label: root.model.PriceText
        }
    }
}

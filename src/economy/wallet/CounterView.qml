// The coin or gem counter of a `CurrencyUI`. One that opens the shop is a button with a plus.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model
    implicitWidth: shop.model.active ? 264 : 224
    implicitHeight: Theme.touchTarget

    CounterChip {
        anchors.fill: parent
        counter: root.model
        opensShop: shop.model.active

        BtnPuchuk {
            pressed: shop.down
        }
    }

    BaseButton {
        id: shop

        anchors.fill: parent
        model: root.model._myButton
        key: root.model.LabelText.text === "gem" ? "Get gems" : "Get coins"
    }
}

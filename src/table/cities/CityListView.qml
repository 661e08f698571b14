// The row of table cards of a `GameEntryCityHandler`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Table
import Hearts.Ui

SnapListView {
    id: root

    property bool shownAsStill: false

    implicitHeight: 432
    // Every card is made with the list, so that none is made in the middle of a scroll.
    delegate: Item {
        id: place

        required property var item

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -22
        implicitWidth: card.implicitWidth
        implicitHeight: card.implicitHeight
        visible: Math.abs(item.offset.x + root.model.position) < root.width / 2 + 200

        CityCardView {
            id: card

            model: place.item
            shownAsStill: root.shownAsStill
        }
    }
}

// The row of table cards of a `GameEntryCityHandler`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Table
import Hearts.Ui

SnapListView {
    id: root

    property bool shownAsStill: false

    implicitHeight: 432
    delegate: OnDemand {
        id: place

        required property var item
        readonly property bool inSight: Math.abs(item.offset.x + root.model.position) < root.width / 2 + 200

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -22
        visible: inSight
        // A card is made when it first comes into sight, and then kept.
        active: false
        onInSightChanged: active = active || inSight

        CityCardView {
            model: place.item
            shownAsStill: root.shownAsStill
        }
    }
}

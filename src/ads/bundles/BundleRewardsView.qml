// The icons of a `BundleRewards` in a pool of light. A long row shrinks to the item's width.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model
    implicitHeight: 250

    Art {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: 400
        height: 400
        sprite: "Images/effects/rays"
        opacity: 0.6
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gapLarge
        scale: Math.min(1, root.width / width)

        Repeater {
            model: root.model.Views

            RewardIconView {
                required property var item

                model: item
                width: 180
            }
        }
    }
}

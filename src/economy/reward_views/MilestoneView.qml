// A `RewardView` or `ValueRewardView`: the rewards on a tile, with a lock or a claimed mark in the
// corner and the milestone's value on a tag below.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    key: "Reward"
    implicitWidth: Math.max(100, items.width + 2 * Theme.gapSmall)
    implicitHeight: 104

    Tile {
        anchors.fill: parent
        highlighted: root.model.collectable

        Art {
            anchors.fill: parent
            anchors.margins: -Theme.gapLarge
            sprite: "Images/effects/glow"
            opacity: 0.45
            visible: root.model.collectable
        }

        Row {
            id: items

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            opacity: root.model._claimedIndicator.active ? 0.55 : 1

            Repeater {
                model: root.model._itemViews

                Column {
                    id: reward

                    required property var item

                    View.of: item
                    spacing: -6

                    Art {
                        width: 72
                        height: 54
                        model: reward.item._image
                    }

                    GameText {
                        width: 72
                        model: reward.item._valueText
                        size: Theme.textSmall
                        outline: Theme.outline
                    }
                }
            }
        }
    }

    Art {
        x: root.width - 30
        y: -14
        width: 44
        height: 44
        model: root.model._lockIndicator
    }

    Art {
        x: root.width - 30
        y: -14
        width: 44
        height: 44
        model: root.model._claimedIndicator
        sprite: "Images/icons/check"
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 12
        width: Math.max(44, value.implicitWidth + 20)
        height: 32
        radius: height / 2
        color: Theme.gold
        border.width: 2
        border.color: Theme.goldDark
        visible: value.text !== ""

        GameText {
            id: value

            anchors.centerIn: parent
            model: root.model.UnlockValueText ?? null
            size: Theme.textSmall
            tint: Theme.textOnLight
        }
    }
}

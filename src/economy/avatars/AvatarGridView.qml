// The view of an `AvatarListViewController`. Set only its width.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Grid {
    id: root

    required property var model

    View.of: model
    columns: 8

    PuchukEffectSequence {}

    Repeater {
        model: root.model.ViewItemList

        Item {
            id: cell

            required property var item
            readonly property bool chosen: item.SelectionIndicator.active

            View.of: item
            width: root.width / root.columns
            height: width + 48

            BaseButton {
                anchors.fill: parent
                model: cell.item.ProfileButton
                text: cell.item.name
                Accessible.selected: cell.chosen

                Rectangle {
                    anchors.fill: portrait
                    anchors.margins: -7
                    radius: width / 2
                    color: cell.chosen ? Theme.gold : Theme.well
                }

                Art {
                    id: portrait

                    x: 11
                    y: 11
                    width: cell.width - 2 * x
                    height: width
                    model: cell.item.ProfileImage
                }

                Art {
                    View.of: cell.item.SelectionIndicator
                    x: cell.width - width
                    y: cell.width - height
                    width: 48
                    height: 48
                    sprite: "Images/icons/check"

                    NumberAnimation on scale {
                        running: cell.chosen
                        from: 0
                        to: 1
                        duration: 2 * Theme.quickMs / cell.item.SelectionAnimation.speedFactor
                        easing.type: Easing.OutBack
                    }
                }

                GameText {
                    y: cell.width
                    width: cell.width
                    text: cell.item.name
                    size: Theme.textSmall
                    tint: cell.chosen ? Theme.textAccent : Theme.text
                }
            }
        }
    }
}

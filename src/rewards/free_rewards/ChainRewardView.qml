// One reward of the chain. The next one to take is lit; masks keep touches off the others.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property bool next: !model.LockedMask.active && !model.CollectedMask.active

    // Dims the tile, and puts its own mark where the tile says how the reward is earned.
    component Mask: Rectangle {
        property alias sprite: mark.sprite

        anchors.fill: parent
        radius: Theme.radius

        InputBlocker {}

        Art {
            id: mark

            x: parent.width - width * 0.8
            y: -12
            width: 52
            height: 52
        }
    }

    View.of: model

    BaseButton {
        anchors.fill: parent
        model: root.model.ClaimButton
        key: "Collect"

        Tile {
            anchors.fill: parent
            light: root.next
            highlighted: root.next
        }

        Art {
            anchors.centerIn: picture
            width: 130
            height: 130
            visible: root.model.UnlockedParticle.active
            sprite: "Images/effects/glow"
        }

        Art {
            id: picture

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: 88
            model: root.model.CurrencyImage
        }

        Column {
            id: texts

            x: picture.x + picture.width + Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: terms.x - x - Theme.gapSmall
            spacing: -2

            GameText {
                width: texts.width
                model: root.model.CurrencyAmountText
                size: Theme.textTitle
                tint: root.next ? Theme.textOnLight : Theme.text
            }

            GameText {
                width: texts.width
                key: root.model.CollectedMask.active ? "Collected" : root.model.ImgFree.active ? "Free" : "Video"
                size: Theme.textSmall
                tint: root.next ? Theme.walnut : Theme.text
            }
        }

        Item {
            id: terms

            x: parent.width - width - Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64

            Art {
                View.of: root.model.AdImage
                anchors.fill: parent
                sprite: "Images/icons/video"
            }

            Art {
                View.of: root.model.ImgFree
                anchors.fill: parent
                sprite: "Images/icons/gift"
            }
        }

        NotificationDot {
            model: root.model.AvailableIndicator
        }
    }

    Mask {
        View.of: root.model.LockedMask
        color: Qt.alpha(Theme.feltDeep, 0.3)
        sprite: "Images/icons/lock"
    }

    Mask {
        View.of: root.model.CollectedMask
        color: Qt.alpha(Theme.feltDeep, 0.55)
        sprite: "Images/icons/check"
    }
}

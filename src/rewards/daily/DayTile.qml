// One day of the calendar. Today's shines, a collected one is stamped, a missed one shows that a
// video brings it back. A `large` one crowns the cycle.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    property bool large: false
    readonly property bool today: model.CanCollectMark.active
    readonly property bool missed: model.MissedMark.active
    readonly property bool spent: !today && !missed && !model.LockedMark.active
    readonly property Tone tone: today ? Theme.golden : missed ? Theme.advertisement
                                   : large && !spent ? Theme.danger : Theme.wood

    Accessible.name: model.DayText.text
    z: today ? 1 : 0

    Tile {
        anchors.fill: parent
        light: !root.spent
        highlighted: root.today

        Rectangle {
            id: header

            x: 7
            y: 7
            width: parent.width - 14
            height: root.large ? 50 : 38
            radius: Theme.radius - 6
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.light }
                GradientStop { position: 1; color: root.tone.base }
            }

            Rim { border.width: 2; border.color: root.tone.edge }

            GameText {
                anchors.fill: parent
                model: root.model.DayText
                size: root.large ? Theme.textButton : 25
                tint: root.tone.text
                outline: root.tone.textOutline
            }
        }

        Art {
            anchors.centerIn: prize
            width: prize.width * (root.large ? 1.35 : 1.5)
            height: width
            sprite: root.large ? "Images/effects/rays" : "Images/effects/glow"
            visible: root.today || (root.large && !root.spent)
        }

        Art {
            id: prize

            x: root.large ? (parent.width - width) / 2 : 12
            y: header.y + header.height + 4
            width: root.large ? 184 : 92
            height: width
            sprite: root.model.ItemImage.source
            opacity: root.spent ? 0.4 : 1
        }

        Row {
            x: root.large ? (parent.width - width) / 2 : prize.x + prize.width + 6
            y: root.large ? prize.y + prize.height - 2 : prize.y + (prize.height - height) / 2
            spacing: 4
            opacity: root.spent ? 0.6 : 1

            Art {
                anchors.verticalCenter: parent.verticalCenter
                width: root.large ? 46 : 28
                height: width
                model: root.model.ImgCurrencyIcon
            }

            GameText {
                width: Math.min(root.large ? 190 : 94, text.length * size * 0.62)
                model: root.model.AmountText
                size: root.large ? 52 : Theme.textHeading
                tint: root.spent ? Theme.text : Theme.textOnLight
            }
        }
    }

    Art {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.large ? 0 : -root.width / 2 + 62
        anchors.verticalCenterOffset: root.large ? 0 : 20
        width: root.large ? 130 : 76
        height: width
        model: root.model.CollectedMark
        sprite: "Images/icons/check"
    }

    Art {
        x: root.width - 46
        y: root.large ? 14 : 9
        width: 34
        height: 34
        model: root.model.LockedMark
        sprite: "Images/icons/lock"
    }

    Art {
        x: root.width - 52
        y: -6
        width: 56
        height: 56
        model: root.model.MissedMark
        sprite: "Images/icons/video"
    }

    Item {
        View.of: root.model.CollectIndicator
        x: root.width / 2
        y: root.height - 6

        Bevel {
            id: marker

            anchors.centerIn: parent
            width: 176
            height: 46
            radius: 20
            lip: 4
            tone: root.missed ? Theme.advertisement : Theme.primary

            GameText {
                anchors.fill: parent
                leftPadding: Theme.gapSmall
                rightPadding: Theme.gapSmall
                model: root.model.CollectIndicatorText
                size: 26
                outline: marker.tone.textOutline
            }

            ScaleUpDown { maxScalePercentage: 6 }
        }
    }
}

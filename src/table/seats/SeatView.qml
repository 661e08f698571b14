// One seat: the portrait with the round's points on a heart, and a plate with the name and the
// total. The item itself is the portrait. The seat whose turn it is stands out, lit and in gold.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    // The `PlayerHearts`, its seat number, and the `CardTable`.
    required property var model
    required property int seat
    required property var table
    // The plate hangs below the portrait instead of standing beside it.
    property bool upright: false
    readonly property bool inTurn: table.seats.activeSeat === seat

    objectName: "Seat" + seat
    width: 100
    height: 100

    Art {
        anchors.fill: parent
        anchors.margins: -58
        visible: root.inTurn
        sprite: "Images/effects/glow"
    }

    // The player's chosen name, on a tag above the plate.
    Rectangle {
        x: root.width + 16 + Math.max((128 - width) / 2, 0)
        y: plate.y - height - 2
        width: Math.min(nameSize.advanceWidth + 2 * chosenName.x + 2, 220)
        height: 32
        visible: root.seat === 0
        radius: height / 2
        color: Theme.walnutDark
        border.width: 2
        border.color: Theme.goldDark

        GameText {
            id: chosenName

            x: 12
            width: parent.width - 2 * x
            height: parent.height
            model: root.seat === 0 ? root.table.seats.ChosenName : null
            size: Theme.textSmall
            fontSizeMode: Text.FixedSize
            elide: Text.ElideRight
        }

        TextMetrics {
            id: nameSize

            font: chosenName.font
            text: chosenName.text
        }
    }

    Rectangle {
        id: plate

        readonly property real inset: root.upright ? 10 : 50

        x: root.upright ? (root.width - width) / 2 : root.width - 32
        y: root.upright ? root.height + 2 : (root.height - height) / 2
        width: root.upright ? 144 : 184
        height: 68
        radius: Theme.radius
        color: root.inTurn ? Theme.gold : Theme.plate
        border.width: 2
        border.color: root.inTurn ? Theme.cream : Theme.goldDark

        GameText {
            x: plate.inset
            y: 4
            height: 34
            width: plate.width - plate.inset - 10
            model: root.model.Name
            key: root.seat === 0 ? "You" : ""
            tint: root.inTurn ? Theme.textOnLight : Theme.text
        }

        GameText {
            x: plate.inset
            y: 36
            height: 26
            width: plate.width - plate.inset - 10
            model: root.model.TotalHandText
            key: "Total xx"
            number: root.model.TotalHandText.text
            size: Theme.textSmall
            tint: root.inTurn ? Theme.walnut : Theme.textAccent
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.inTurn ? -8 : -4
        radius: width / 2
        color: root.inTurn ? Theme.gold : Theme.walnutDark
        border.width: 2
        border.color: root.inTurn ? Theme.cream : Theme.goldDark
    }

    Art {
        anchors.fill: parent
        model: root.model.PlayerImage
    }

    Art {
        View.of: root.model.HandTextPanel
        x: root.seat === 1 ? root.width - 30 : -30
        y: root.height - 54
        width: 60
        height: 60
        sprite: "Images/icons/heart"

        GameText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -3
            model: root.model.ScoredHandText
            outline: Theme.danger.edge
        }
    }

    EmojiSeatButton {
        anchors.fill: parent
        emoji: root.table.emoji
        seat: root.seat
    }
}

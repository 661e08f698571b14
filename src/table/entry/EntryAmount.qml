// One amount of the entry panel, on a card of its own.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Tile {
    id: root

    property alias key: caption.key
    property alias sprite: picture.sprite
    property alias label: amount.label

    implicitWidth: 270
    implicitHeight: 270

    GameText {
        id: caption

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        size: Theme.textButton
        tint: root.highlighted ? Theme.textAccent : Theme.text
    }

    Art {
        anchors.centerIn: picture
        width: 220
        height: 220
        visible: root.highlighted
        sprite: "Images/effects/glow"
    }

    Art {
        id: picture

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        width: 128
        height: 128
    }

    AmountChip {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 12
        width: 230
        height: 62
    }
}

// The face of a counter: its picture and its number on a dark pill with a coloured rim.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    // Has a `CurrencyIcon`, a `ValueText` and, in `LabelText`, the name of what it counts.
    required property var counter
    property bool opensShop: false
    readonly property real endRoom: opensShop ? plus.width : 0
    readonly property string kind: counter.LabelText.text
    readonly property color accent: kind === "gem" ? Theme.gem : kind === "xp" ? Theme.experience : Theme.coin

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: icon.width / 3
        width: root.width - x - root.endRoom / 4
        height: icon.height * 0.78
        radius: height / 2
        border.width: 3
        border.color: Qt.darker(root.accent, 1.35)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 1; color: Qt.lighter(Theme.dusk, 1.4) }
        }
    }

    Art {
        anchors.centerIn: icon
        width: icon.width * 2.4
        height: width
        sprite: "Images/effects/glow"
        opacity: 4 * (root.counter.CurrencyIcon.scale - 1)
    }

    Art {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(72, root.height)
        height: width
        model: root.counter.CurrencyIcon
    }

    GameText {
        x: icon.width + 4
        width: root.width - x - Math.max(root.endRoom + 4, Theme.gap)
        height: root.height
        model: root.counter.ValueText
        size: icon.height * 0.44
    }

    Bevel {
        id: plus

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 56
        radius: Theme.radiusSmall + 4
        lip: 4
        visible: root.opensShop

        Glyph {
            anchors.centerIn: parent
            name: "add"
            size: 38
        }
    }
}

// The sign of waiting: the four suits, upright, on a ring that has turned by `turn` degrees.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    property real turn

    implicitWidth: 220
    implicitHeight: 220

    Art {
        anchors.fill: parent
        anchors.margins: -70
        sprite: "Images/effects/glow"
        opacity: 0.45
    }

    Repeater {
        model: ["heart", "spade", "diamond", "club"]

        Tile {
            id: chip

            required property int index
            required property string modelData
            readonly property real angle: (root.turn + 90 * index) * Math.PI / 180

            x: (root.width - width) / 2 * (1 + Math.sin(angle))
            y: (root.height - height) / 2 * (1 - Math.cos(angle))
            width: 84
            height: 84
            radius: 42
            light: true
            highlighted: true

            Art {
                anchors.fill: parent
                anchors.margins: Theme.gap
                sprite: "Images/icons/" + chip.modelData
            }
        }
    }
}

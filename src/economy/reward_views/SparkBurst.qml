// Sparks that fly out from a point and fade, once each time it is shown.
pragma ComponentBehavior: Bound
import QtQuick

Item {
    id: root

    property real reach: 140
    property int count: 10
    property color color
    property real progress

    NumberAnimation on progress {
        running: root.visible
        from: 0
        to: 1
        duration: 1100
        easing.type: Easing.OutCubic
    }

    Repeater {
        model: root.count

        Rectangle {
            required property int index
            // The golden angle scatters any number of sparks evenly.
            readonly property real angle: index * 2.39996
            readonly property real distance: root.reach * root.progress * (1 - index % 3 * 0.18)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: 10 + index % 4 * 3
            height: width
            rotation: index * 40 + root.progress * 270
            color: index % 3 === 0 ? Qt.lighter(root.color, 1.6) : root.color
            opacity: Math.min(1, 5 * (1 - root.progress))
            antialiasing: true
        }
    }
}

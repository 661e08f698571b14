// A groove that is filled from the left to `value`, 0 to 1. Anything put inside lies on top.
import QtQuick
import Hearts.Ui

Rectangle {
    id: root

    property real value
    property Tone tone: Theme.primary

    implicitWidth: 340
    implicitHeight: 40
    radius: height / 2
    color: Theme.feltDeep
    border.width: 3
    border.color: Theme.outline

    Rectangle {
        x: root.border.width
        y: x
        width: Math.max(height, (root.width - 2 * x) * Math.min(root.value, 1))
        height: root.height - 2 * y
        radius: height / 2
        visible: root.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.light }
            GradientStop { position: 1; color: root.tone.base }
        }

        Rectangle {
            x: parent.radius / 2
            y: parent.height * 0.12
            width: parent.width - parent.radius
            height: parent.height * 0.26
            radius: height / 2
            color: Theme.sheen
        }
    }
}

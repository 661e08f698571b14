// The chunky body of a button: a glossy face on a lip, which sinks while `down`. Children ride on the face.
import QtQuick
import Hearts.Ui

Item {
    id: root

    default property alias content: face.data
    property Tone tone: Theme.primary
    property real radius: Theme.radius
    property real lip: 7
    property bool down: false

    data: [
        Rectangle {
            y: 5
            width: root.width
            height: root.height
            radius: root.radius + 2
            color: Theme.shadow
        },
        Rectangle {
            anchors.fill: rim
            anchors.margins: 1
            radius: root.radius
            color: root.tone.edge
        },
        Rectangle {
            id: face

            x: 2
            y: root.down ? root.lip : 2
            width: root.width - 4
            height: root.height - 5 - root.lip
            radius: root.radius - 2
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.light }
                GradientStop { position: 0.49; color: Qt.tint(root.tone.base, Qt.alpha(root.tone.light, 0.4)) }
                GradientStop { position: 0.51; color: Qt.tint(root.tone.base, Qt.alpha(root.tone.light, 0.15)) }
                GradientStop { position: 1; color: root.tone.base }
            }

            Rim {
                border.width: 4
                border.color: Theme.sheen
            }
        },
        Rim {
            id: rim

            anchors.topMargin: face.y - 2
            radius: root.radius
        }
    ]
}

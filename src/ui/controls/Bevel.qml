// The chunky body of a button: a glossy face on a lip, which sinks while `down`. Children ride on the face.
import QtQuick
import Hearts.Ui

Item {
    id: root

    default property alias content: face.data
    property QtObject tone: Theme.primary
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
            anchors.fill: parent
            anchors.topMargin: face.y - border.width
            radius: root.radius
            color: root.tone.edge
            border.width: 3
            border.color: Theme.outline
        },
        Rectangle {
            id: face

            x: 3
            y: root.down ? root.lip + 1 : 3
            width: root.width - 6
            height: root.height - 6 - root.lip
            radius: root.radius - 3
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.light }
                GradientStop { position: 0.85; color: root.tone.base }
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                border.width: 2
                border.color: Theme.hairline
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.sheen }
                    GradientStop { position: 0.48; color: "#14ffffff" }
                    GradientStop { position: 0.5; color: "#00ffffff" }
                }
            }
        }
    ]
}

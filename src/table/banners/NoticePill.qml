// One line of text on a dark pill that fits it, or nothing for an empty text.
import QtQuick
import Hearts.Ui

Item {
    id: root

    property alias label: line.model
    property real maximumWidth: 460

    implicitWidth: Math.min(maximumWidth, Math.ceil(line.implicitWidth) + 2 * Theme.gapLarge)
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        visible: line.text !== ""
        radius: height / 2
        color: Theme.plate
        border.width: 3
        border.color: Theme.goldMid

        GameText {
            id: line

            anchors.centerIn: parent
            width: root.maximumWidth - 2 * Theme.gapLarge
            tint: Theme.textAccent
        }
    }
}

// Covers the table while a saved game is laid out.
import QtQuick
import Hearts.Ui

Rectangle {
    color: Theme.cover

    InputBlocker {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        SuitRing {
            anchors.horizontalCenter: parent.horizontalCenter

            NumberAnimation on turn { from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
        }

        GameText {
            width: 1000
            key: "Resuming your game"
            size: Theme.textHeading
        }
    }
}

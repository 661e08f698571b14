// Lies over a seat's portrait and opens the emoji panel for it. Only a small badge is drawn.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    // The `TableEmoji`, and the seat's number; 0 is the player's own.
    required property var emoji
    required property int seat

    model: emoji.seats.buttonOf(seat)
    key: "Send emoji"

    Art {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -4
        width: 36
        height: 36
        sprite: "Images/icons/smile"

        PuchukEffect {}
    }
}

// Shows a CustomizableDialogueBox, with its pointer at the lower left.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    component HalfTurn: Rotation {
        required property Item of

        origin.x: of.width / 2
        origin.y: of.height / 2
        angle: axis.length() > 0 ? 180 : 0
    }

    required property var model

    View.of: model
    implicitWidth: 300
    implicitHeight: 90

    Rectangle {
        id: box

        View.of: root.model.DialogueBox
        anchors.fill: parent
        radius: Theme.radius
        color: root.model.colorOfBox.valid ? root.model.colorOfBox : Theme.cream
        transform: HalfTurn { of: box; axis: root.model.dialogueBoxRotation }

        Rectangle {
            id: arrow

            View.of: root.model.Arrow
            x: 2 * Theme.radius
            y: box.height - height / 2
            width: 13
            height: 13
            rotation: 45
            antialiasing: true
            color: box.color
            transform: HalfTurn { of: arrow; axis: root.model.rotationOfArrow }
        }

        GameText {
            id: message

            anchors.fill: parent
            anchors.margins: Theme.gap
            model: root.model.DialogueMessageText
            size: root.model.fontSize
            tint: Theme.textOnLight
            wrap: true
            transform: HalfTurn { of: message; axis: root.model.dialogueBoxRotation }
        }
    }
}

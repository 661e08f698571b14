// The view of a `DialogueBox`: a title, a message, perhaps a picture, and whichever of its
// buttons are active, the rewarded video last.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    property string rewardVideoKey: "Watch Ad"

    titleLabel: model._titleText.active ? model._titleText : null
    closeButton: model.ClosePanelBtn
    overlayColor: model.overlayColor.valid ? model.overlayColor : Theme.overlay
    contentWidth: 720

    Column {
        spacing: Theme.gap
        bottomPadding: Theme.gapSmall

        Item {
            width: parent.width
            height: 164
            visible: root.model._imageForMessage.active

            Art {
                anchors.centerIn: parent
                width: 280
                height: 280
                sprite: "Images/effects/glow"
                opacity: 0.5
            }

            Art {
                anchors.centerIn: parent
                width: 300
                height: 156
                model: root.model._imageForMessage
            }
        }

        GameText {
            width: parent.width
            height: root.model._imageForMessage.active ? 130 : 180
            leftPadding: Theme.gap
            rightPadding: Theme.gap
            model: root.model._messageText
            size: root.model.messageSize || Theme.textHeading
            wrap: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            GameButton {
                width: 290
                model: root.model.NegativeButton
                label: root.model._negativeButtonText
                tone: Theme.danger
            }

            GameButton {
                width: 290
                model: root.model.PositiveButton
                label: root.model._positiveButtonText
            }

            GameButton {
                width: 290
                model: root.model.NeutralButton
                label: root.model._neutralButtonText
            }

            GameButton {
                width: 380
                model: root.model.RewardVideoButton
                key: root.rewardVideoKey
                tone: Theme.advertisement
            }
        }
    }
}

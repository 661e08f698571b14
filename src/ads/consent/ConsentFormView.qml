// The view of a `ConsentForm`. Both answers are equally easy to give.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var model

    View.of: model
    color: Theme.overlay

    InputBlocker {}

    PanelFrame {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        width: 1020
        height: 520

        PuchukEffect {}

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
            key: "Your ad choices"
        }

        Art {
            anchors.centerIn: shield
            width: 300
            height: 300
            opacity: 0.5
            sprite: "Images/effects/glow"
        }

        Art {
            id: shield

            x: 70
            y: 120
            width: 190
            height: 190
            sprite: "Images/icons/shield"
        }

        Column {
            x: 300
            anchors.verticalCenter: shield.verticalCenter
            width: 660
            spacing: Theme.gap

            GameText {
                width: parent.width
                height: 100
                horizontalAlignment: Text.AlignLeft
                key: "Ads keep Hearts free. May they be matched to your interests?"
                size: Theme.textButton
                wrap: true
            }

            GameText {
                width: parent.width
                height: 72
                horizontalAlignment: Text.AlignLeft
                key: "You get the whole game either way, and you can change your mind in the settings."
                size: Theme.textSmall + 2
                tint: Theme.textMuted
                wrap: true
            }

            GameText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                visible: key !== ""
                key: root.model.currentChoice
                tint: Theme.textAccent
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 378
            spacing: Theme.gapLarge

            GameButton {
                width: 380
                model: root.model.ConsentDecline
                key: "Don't allow"
                tone: Theme.secondary
            }

            GameButton {
                width: 380
                model: root.model.ConsentAccept
                key: "Allow"
            }
        }
    }
}

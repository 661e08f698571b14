// The view of a `SplashController`: the logo in the card room, and the privacy panel.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    RoomBackdrop {}

    Art {
        anchors.centerIn: logo
        width: 860
        height: 860
        rasterSize: Qt.size(512, 512)
        model: root.model.animation.rays
    }

    Art {
        id: logo

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: 800
        height: 350
        model: root.model.animation.logo
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.gapLarge
        spacing: Theme.gapLarge

        Art { width: 88; height: 88; model: root.model.animation.spade }
        Art { width: 88; height: 88; model: root.model.animation.heart }
        Art { width: 88; height: 88; model: root.model.animation.club }
        Art { width: 88; height: 88; model: root.model.animation.diamond }
    }

    Panel {
        model: root.model.PrivacyPanel
        titleKey: "Welcome to Hearts"
        closeButton: null
        contentWidth: 860

        Column {
            spacing: Theme.gapLarge

            Well {
                width: parent.width
                height: 240

                Art {
                    x: Theme.gapLarge
                    anchors.verticalCenter: parent.verticalCenter
                    width: 160
                    height: 160
                    sprite: "Images/icons/shield"
                }

                GameText {
                    anchors.fill: parent
                    anchors.margins: Theme.gapLarge
                    anchors.leftMargin: 160 + 2 * Theme.gapLarge
                    key: "Your progress stays on this device, and you need no account. Please read and accept the privacy policy before you play."
                    size: Theme.textButton
                    wrap: true
                    horizontalAlignment: Text.AlignLeft
                }
            }

            Row {
                spacing: Theme.gapLarge

                GameButton {
                    model: root.model.OpenPrivacyPolicyUrlButton
                    width: 500
                    key: "Privacy Policy"
                    tone: Theme.secondary
                }

                GameButton {
                    model: root.model.AcceptPrivacyPanelButton
                    width: 360 - Theme.gapLarge
                    key: "Accept"
                    glyph: "check"
                }
            }
        }
    }
}

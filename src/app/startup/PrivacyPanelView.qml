// The privacy panel of a `SplashController`, which the first start shows before anything else can
// be done.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    anchors.fill: parent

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

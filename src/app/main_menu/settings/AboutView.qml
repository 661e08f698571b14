// The view of an `InfoPanelScript`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    component Entry: GameButton {
        width: (root.contentWidth - 2 * Theme.gap) / 3
        tone: Theme.secondary
        textSize: Theme.textBody
        horizontalPadding: Theme.gap
    }

    titleKey: "About Us"
    contentWidth: 1100

    Column {
        spacing: Theme.gapLarge

        Well {
            width: parent.width
            height: 380

            Art {
                id: logo

                x: Theme.gapLarge
                width: 440
                height: parent.height
                sprite: "Images/brand/logo"
            }

            Column {
                x: logo.x + logo.width + Theme.gapLarge
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.gapLarge
                spacing: Theme.gap

                GameText {
                    width: parent.width
                    key: "Made for card lovers"
                    size: Theme.textHeading
                    tint: Theme.textAccent
                    horizontalAlignment: Text.AlignLeft
                }

                GameText {
                    width: parent.width
                    key: "We wanted a quiet table that is always open. The cards, portraits, cities and music were all made for this game."
                    wrap: true
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        Row {
            spacing: Theme.gap

            Entry { model: root.model._privacyPolicyButton; key: "Privacy Policy"; glyph: "verified_user" }
            Entry { model: root.model._compnayLinkButton; key: "Website"; glyph: "public" }
            Entry { model: root.model._openOSPanelButton; key: "Licences"; glyph: "description" }
        }
    }
}

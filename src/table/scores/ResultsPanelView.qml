// The player's place and the way home, beside the four seats by rank.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    titleLabel: model.ResultTitle
    closeButton: null
    contentWidth: 1110
    contentHeight: 512

    Item {
        Item {
            id: side

            width: 304
            height: parent.height

            Sunburst {
                anchors.centerIn: prize
                width: root.model.won ? 400 : 300
                opacity: root.model.won ? 1 : 0.35
            }

            Item {
                id: prize

                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: 230
                height: 230

                Art {
                    anchors.fill: parent
                    model: root.model.PlaceImage
                }

                PuchukEffect { delay: 0.25 }
            }

            GameText {
                y: 310
                width: parent.width
                height: 70
                model: root.model.PlaceText
                size: Theme.textTitle
                tint: Theme.textAccent
                outline: Theme.outline
            }

            GameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 100
                model: root.model.GotoHomeButton
                key: "Home"
                glyph: "home"
            }
        }

        Item {
            x: side.width + Theme.gapLarge
            width: parent.width - x

            GameText {
                x: 412
                width: 150
                key: "Points"
                size: Theme.textSmall
                tint: Theme.textMuted
            }

            GameText {
                x: 580
                width: 170
                key: "Coins"
                size: Theme.textSmall
                tint: Theme.textMuted
            }

            Column {
                id: rows

                y: 36
                width: parent.width
                spacing: Theme.gap

                PuchukEffectSequence { interval: 0.12 }

                Repeater {
                    model: root.model.Players

                    ResultRowView {
                        required property var item

                        width: rows.width
                        height: 106
                        model: item
                    }
                }
            }
        }

        ConfettiView {
            anchors.centerIn: parent
            model: root.model.Confetti
        }
    }
}

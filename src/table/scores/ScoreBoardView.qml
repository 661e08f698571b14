// The score sheet, and beside it the round, the aim of the game and the way on.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    titleKey: "Scores"
    closeButton: null
    contentWidth: 1120
    contentHeight: 540

    Item {
        Well {
            id: sheet

            // No game lasts longer: eight rounds hand out more points than four seats can stand.
            readonly property int rounds: 8
            readonly property real headHeight: 132
            readonly property real totalHeight: 84
            readonly property real rowHeight: (height - headHeight - totalHeight) / rounds
            readonly property real numberWidth: 104

            width: 820
            height: parent.height

            Repeater {
                model: sheet.rounds

                Rectangle {
                    id: line

                    required property int index

                    x: 2
                    y: sheet.headHeight + index * sheet.rowHeight
                    width: sheet.width - 4
                    height: sheet.rowHeight
                    color: index % 2 ? "transparent" : Qt.alpha(Theme.cream, 0.07)

                    GameText {
                        width: sheet.numberWidth
                        height: line.height
                        text: line.index + 1
                        size: Theme.textSmall
                        tint: Theme.textMuted
                    }
                }
            }

            GameText {
                x: Theme.gapSmall
                y: sheet.height - sheet.totalHeight
                width: sheet.numberWidth - 2 * x
                height: sheet.totalHeight - 6
                key: "Total"
                tint: Theme.textAccent
            }

            Repeater {
                model: root.model.Columns

                ScoreColumnView {
                    required property int index
                    required property var item

                    x: sheet.numberWidth + index * width
                    width: (sheet.width - sheet.numberWidth) / root.model.Columns.count
                    height: sheet.height
                    model: item
                    own: index === 0
                    headHeight: sheet.headHeight
                    rowHeight: sheet.rowHeight
                    totalHeight: sheet.totalHeight
                }
            }
        }

        Item {
            x: sheet.width + 24
            width: parent.width - x
            height: parent.height

            Column {
                width: parent.width
                spacing: Theme.gapSmall

                GameText {
                    width: parent.width
                    height: 64
                    model: root.model.RoundText
                    size: Theme.textTitle
                    tint: Theme.textAccent
                    outline: Theme.outline
                }

                Art {
                    width: parent.width
                    height: 170
                    sprite: "Images/brand/emblem"
                }

                GameText {
                    width: parent.width
                    height: 80
                    key: "The lowest score wins"
                    wrap: true
                }

                GameText {
                    width: parent.width
                    height: 84
                    key: "The game ends when someone reaches xx points"
                    number: root.model.gameOverPoints
                    size: Theme.textSmall
                    tint: Theme.textMuted
                    wrap: true
                }
            }

            Item {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 96
                visible: root.model.ContinueToNextRound.active

                GameButton {
                    anchors.fill: parent
                    model: root.model.ContinueToNextRound
                    key: "Next Round"
                }

                PuchukEffect {}
            }

            GameButton {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 96
                model: root.model.continueGameButton
                key: "Continue"
            }
        }
    }
}

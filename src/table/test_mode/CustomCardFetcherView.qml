// The button of the testers' window, and the window.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

IconButton {
    id: root

    required property var fetcher

    model: fetcher.BtnCustomCardToggle
    key: "Card picker"
    glyph: "bug_report"
    tone: Theme.secondary

    Panel {
        model: root.fetcher.WindowCustomCard
        titleKey: "Card picker"
        contentWidth: 800

        Column {
            spacing: Theme.gapLarge

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                IconButton { model: root.fetcher.BtnSuiteMinus; key: "Previous"; glyph: "remove" }

                Tile {
                    width: 120
                    height: Theme.touchTarget
                    light: true

                    Art { anchors.fill: parent; anchors.margins: Theme.gapSmall; model: root.fetcher.ImgSuite }
                }

                IconButton { model: root.fetcher.BtnSuitePlus; key: "Next"; glyph: "add" }
                IconButton { model: root.fetcher.BtnNumMinus; key: "Previous"; glyph: "remove" }

                Tile {
                    width: 120
                    height: Theme.touchTarget
                    light: true

                    GameText {
                        anchors.fill: parent
                        model: root.fetcher.TxtCardNum
                        size: Theme.textHuge
                        tint: Theme.textOnLight
                    }
                }

                IconButton { model: root.fetcher.BtnNumPlus; key: "Next"; glyph: "add" }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                GameButton { model: root.fetcher.BtnFetch; key: "Fetch" }

                Rectangle {
                    objectName: "ImgIndicator"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    radius: 20
                    color: root.fetcher.indicatorColor

                    Rim {}
                }
            }

            Row {
                spacing: Theme.gap

                Repeater {
                    model: root.fetcher.ScoreButtons

                    GameButton {
                        required property int index
                        required property var item

                        width: 188
                        model: item
                        key: "Seat xx: +5"
                        number: index
                        textSize: Theme.textBody
                        tone: Theme.secondary
                    }
                }
            }
        }
    }
}

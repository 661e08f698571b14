// A `BetPlaceDetails`: the table's skyline with its name, entry and prize, and its lock.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    readonly property real corner: 22
    readonly property bool locked: model.LockedLabelBackImg.active
    // While the menu is shown from a still picture, the card keeps no picture of its own.
    property bool shownAsStill: false

    // An amount of coins under its caption.
    component Figure: Item {
        id: figure

        property alias key: caption.key
        property alias label: amount.model
        property alias tint: amount.tint

        width: 118
        height: 66

        GameText {
            id: caption

            width: figure.width
            height: 30
            size: Theme.textLabel
            tint: Theme.creamDark
            outline: Theme.outline
        }

        Art {
            x: (figure.width - amount.contentWidth - width) / 2 - 2
            anchors.verticalCenter: amount.verticalCenter
            width: 30
            height: 30
            rasterSize: Qt.size(38, 38)
            sprite: "Images/catalogue/coin"
        }

        GameText {
            id: amount

            x: 34
            y: 28
            width: figure.width - x
            height: 38
            outline: Theme.outline
        }
    }

    implicitWidth: 255
    implicitHeight: 323
    text: model.CityName.text

    // One picture, made at the size of the card in the middle, which the list scales as it scrolls.
    // It has room for the rim, the shadow and the plaque.
    Item {
        id: picture

        readonly property real side: 4
        readonly property real below: 28

        x: -side
        y: -side
        width: root.width + 2 * side
        height: root.height + side + below
        layer.enabled: Viewport.layers && !root.shownAsStill
        layer.smooth: true
        layer.textureSize: Viewport.pixelsOf(Qt.size(width * 1.25, height * 1.25), Viewport.density)

        Item {
            x: picture.side
            y: picture.side
            width: root.width
            height: root.height

            // Of the shadow, only the part that shows.
            Rectangle {
                x: -3
                y: root.height + 12 - height
                width: root.width + 6
                height: 2 * radius
                radius: root.corner + 4
                color: Qt.alpha(Theme.night, 0.5)
            }

            Rectangle {
                anchors.fill: parent
                visible: root.model.color.valid
                radius: root.corner
                color: root.model.color
            }

            Art {
                anchors.fill: parent
                model: root.model.Skyline
                // For the card in the middle, which is enlarged.
                rasterSize: Qt.size(width * 1.25, height * 1.25)
                fillMode: Image.Stretch
            }

            Rectangle {
                View.of: root.model.PanelLocked
                anchors.fill: parent
                radius: root.corner
                color: Qt.alpha(Theme.night, 0.55)

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 78
                    width: 112
                    height: 112
                    rasterSize: Qt.size(140, 140)
                    model: root.model.Padlock
                }
            }

            Rim {
                anchors.margins: -3
                radius: root.corner + 2
                border.width: 6
                border.color: root.locked ? Theme.walnutLight : Theme.gold
            }

            GameText {
                x: Theme.gap
                y: 8
                width: root.width - 2 * x
                height: 48
                model: root.model.CityName
                size: Theme.textButton
                outline: Theme.outline
            }

            OnDemand {
                x: 12
                y: 172
                active: root.model.GemsTextSection.active

                AmountChip {
                    objectName: "GemsTextSection"
                    implicitHeight: 44
                    gems: true
                    label: root.model.TxtGemsPerGame
                }
            }

            Row {
                View.of: root.model.EntryFeePanel
                anchors.horizontalCenter: parent.horizontalCenter
                y: 218

                Figure {
                    View.of: root.model.CoinTextSection
                    key: "Entry"
                    label: root.model.TxtEntryCoins
                }

                Figure {
                    visible: !root.model.CoinPerPointSection.active
                    key: "Prize"
                    label: root.model.TxtPrize
                    tint: Theme.coin
                }

                OnDemand {
                    visible: active
                    active: root.model.CoinPerPointSection.active

                    Figure {
                        key: "Per point"
                        label: root.model.TxtCoinsPerPoint
                    }
                }
            }

            GameText {
                x: Theme.gap
                y: 232
                width: root.width - 2 * x
                height: 48
                visible: !root.model.EntryFeePanel.active
                key: "Free table"
                tint: Theme.good
                outline: Theme.outline
            }

            Bevel {
                id: plaque

                anchors.horizontalCenter: parent.horizontalCenter
                y: root.height - 35
                width: 196
                height: 58
                radius: 18
                lip: 5
                tone: root.locked ? Theme.wood : Theme.primary
                down: root.down

                GameText {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapSmall
                    anchors.rightMargin: Theme.gapSmall
                    key: root.locked ? "Level xx" : "Play"
                    number: root.locked ? root.model.TxtLevel.text : ""
                    size: 30
                    outline: plaque.tone.textOutline
                }
            }
        }
    }

    OnDemand {
        x: root.width / 2
        y: 134
        active: root.model.UnlockBurst.active

        SparkBurst {
            reach: 230
            count: 28
            color: Theme.gold
        }
    }
}

// The panel of `CardDesigns`: the faces and the backs, side by side.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    component Chooser: Well {
        id: chooser

        required property var model
        property string key

        width: (root.contentWidth - Theme.gap) / 2
        height: root.contentHeight

        GameText {
            y: Theme.gapLarge
            width: chooser.width
            key: chooser.key
            size: Theme.textHeading
            tint: Theme.textAccent
        }

        BaseButton {
            id: fan

            anchors.fill: carousel
            model: chooser.model.CardsHolderPanel
            key: chooser.key
        }

        CarouselView {
            id: carousel

            x: Theme.gapSmall
            y: 84
            width: chooser.width - 2 * x
            height: 300
            model: chooser.model
            delegate: Item {
                id: preview

                required property var item

                View.of: item
                anchors.centerIn: parent

                Repeater {
                    model: preview.item.cards

                    Art {
                        required property int index
                        required property string modelData
                        // From -1.5 on the left to 1.5 on the right.
                        readonly property real place: index - 1.5

                        x: place * 44 - width / 2
                        y: place * place * 4 - height / 2 - 8
                        width: 150
                        height: 216
                        transformOrigin: Item.Bottom
                        rotation: place * (fan.down ? 4 : 6)
                        antialiasing: true
                        sprite: modelData
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            spacing: Theme.gap

            Repeater {
                model: chooser.model.totalBackCards

                Rectangle {
                    required property int index
                    readonly property bool chosen: index === chooser.model.currentSelectedCard

                    width: chosen ? 44 : 20
                    height: 20
                    radius: 10
                    color: chosen ? Theme.gold : Theme.hairline
                }
            }
        }
    }

    panel: model.CardDesignsPanel
    titleKey: "Card Designs"
    contentWidth: 1140
    contentHeight: 456

    Row {
        spacing: Theme.gap

        Chooser { model: root.model.CardFaces; key: "Card faces" }
        Chooser { model: root.model.CardBacks; key: "Card backs" }
    }
}

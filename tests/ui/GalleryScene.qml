// The view of the `GalleryScene`: every control of the kit, one of each.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var scene

    color: Theme.dusk

    PanelFrame {
        anchors.centerIn: parent
        width: 1240
        height: 680

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            Row {
                spacing: Theme.gapSmall

                GameButton { model: root.scene.PlayButton; key: "YES"; width: 170 }
                GameButton { key: "Close"; glyph: "home"; tone: Theme.secondary; width: 220 }
                GameButton { key: "NO"; tone: Theme.danger; width: 170 }
                GameButton { text: "2,500"; sprite: "Images/catalogue/coin"; tone: Theme.golden }
                GameButton { key: "Watch Ad"; tone: Theme.advertisement; width: 320 }
            }

            Row {
                spacing: Theme.gap

                GameButton { key: "Buy More"; enabled: false }
                IconButton { glyph: "settings" }
                IconButton { sprite: "Images/icons/gift"; tone: Theme.secondary; NotificationDot {} }
                CloseButton {}
                AmountChip { y: 16; text: "12,500" }
                AmountChip { y: 16; text: "48"; gems: true }
                GameText { height: 88; model: root.scene.Status }
            }

            Row {
                spacing: Theme.gap

                GameSwitch { model: root.scene.Sound }
                GameSwitch { model: root.scene.Music }
                GameSlider { model: root.scene.Speed }
                GameTextField { model: root.scene.Name }
            }

            LanguagePicker { model: root.scene.Languages }

            Row {
                spacing: Theme.gap

                Well {
                    width: 260
                    height: 130

                    GameText {
                        anchors.centerIn: parent
                        width: 200
                        key: "The lowest score wins"
                        wrap: true
                    }
                }

                Tile { width: 140; height: 130 }
                Tile { width: 140; height: 130; highlighted: true }
                Tile { width: 140; height: 130; light: true }
                Ribbon { width: 440; key: "No Internet Connection" }
            }
        }
    }

    Panel {
        model: root.scene.Sample
        titleKey: "Shuffling the cards"
        contentWidth: 1140
        contentHeight: 540

        GameListView {
            id: list

            model: 12

            delegate: Tile {
                id: row

                required property int index

                objectName: "Row" + index
                width: list.rowWidth
                height: 110

                Art { x: 16; y: 11; width: 88; height: 88; sprite: "Images/avatars/" + row.index }
                GameText { x: 124; height: row.height; key: "Check your connection and try again." }
                GameButton { x: row.width - width - 16; y: 10; key: "OK" }
            }
        }
    }

    // Every face at the size, and with the overlap, of a hand at the table.
    OnDemand {
        View.of: root.scene.Cards
        anchors.fill: parent
        active: root.scene.Cards.active

        Rectangle {
            color: Theme.felt

            Repeater {
                model: 3 * 52

                Art {
                    required property int index
                    readonly property int design: index / 52
                    readonly property int card: index % 52

                    x: 20 + card % 26 * (root.width - 178) / 25
                    y: 6 + design * 236 + Math.floor(card / 26) * 118
                    width: 138
                    height: 198
                    sprite: "Images/cards/" + design + "/" + card

                    // As the table greys a card that may not be played.
                    Rectangle {
                        anchors.fill: parent
                        radius: width * 0.08
                        visible: root.scene.cardsGreyed
                        color: Qt.rgba(0.02, 0.06, 0.05, 0.36)
                    }
                }
            }
        }
    }

    // The six backs, a face in the glow of a chosen card, and the catalogue at the size of a
    // flying reward and of a toast's icon.
    OnDemand {
        View.of: root.scene.Backs
        anchors.fill: parent
        active: root.scene.Backs.active

        Rectangle {
            color: Theme.felt

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 80
                spacing: 36

                Repeater {
                    model: 6

                    Art {
                        required property int index

                        width: 138
                        height: 198
                        sprite: "Images/CardsBack/" + index
                    }
                }

                Item {
                    width: 138
                    height: 198

                    Art {
                        anchors.centerIn: parent
                        width: parent.width * 1.2
                        height: parent.height * 1.139
                        sprite: "Images/CardsBack/Card-Glow"
                    }

                    Art {
                        anchors.fill: parent
                        sprite: "Images/cards/0/36"
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 400
                spacing: 20

                Repeater {
                    model: ["coin", "gem", "xp", "coin_small_heap", "coin_multiple", "gem_small_heap",
                        "gem_multiple", "welcome"]

                    Art {
                        required property string modelData

                        width: 90
                        height: 90
                        sprite: "Images/catalogue/" + modelData
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 520
                spacing: 24

                Repeater {
                    model: ["coin", "gem", "xp", "alert", "error", "ads", "facebookAlret", "cardsAlert",
                        "noInternet", "noServerConnection", "noAds", "time"]

                    Art {
                        required property string modelData

                        width: 44
                        height: 44
                        sprite: "Images/catalogue/" + modelData
                    }
                }
            }
        }
    }

    Repeater {
        model: root.scene.Motions

        Item {
            id: motion

            required property var item

            anchors.fill: parent

            Panel {
                model: motion.item
                contentWidth: 500

                GameText { width: 500; height: 90; text: motion.item.objectName }
            }
        }
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

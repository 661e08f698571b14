// The view of a `HouseCard`: the tip beside a fan of cards, between the label and the count-down.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var model
    readonly property bool counting: model.secondsLeft > 0

    View.of: model
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.night }
        GradientStop { position: 0.55; color: Theme.advertisement.edge }
        GradientStop { position: 1; color: Theme.night }
    }

    InputBlocker {}

    Item {
        anchors.centerIn: parent
        width: 1200
        height: 480

        Art {
            anchors.centerIn: fan
            width: 640
            height: 640
            opacity: 0.35
            sprite: "Images/effects/rays"
        }

        Item {
            id: fan

            width: 620
            height: parent.height

            Repeater {
                model: root.model.cards

                Art {
                    id: card

                    required property int index
                    required property string modelData
                    // From the middle card, which the tip is about.
                    readonly property int step: index - 2

                    x: (fan.width - width) / 2 + step * 74
                    y: step === 0 ? 30 : 130 + step * step * 7
                    width: 176
                    height: 253
                    rotation: step * 9
                    transformOrigin: Item.Bottom
                    antialiasing: true
                    sprite: modelData

                    Art {
                        anchors.centerIn: parent
                        z: -1
                        width: card.width * 1.2
                        height: card.height * 1.139
                        sprite: card.step === 0 ? "Images/CardsBack/Card-Glow" : ""
                    }
                }
            }
        }

        Column {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 530
            spacing: Theme.gap

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 274
                height: 120
                sprite: "Images/brand/logo"
            }

            GameText {
                width: parent.width
                key: root.model.title
                size: 54
                tint: Theme.textAccent
                outline: Theme.outline
            }

            GameText {
                width: parent.width
                height: 180
                verticalAlignment: Text.AlignTop
                key: root.model.tip
                size: Theme.textButton
                wrap: true
            }
        }
    }

    SafeAreaContainer {
        Well {
            x: Theme.gapLarge
            y: 40
            width: label.implicitWidth + 2 * Theme.gapLarge
            height: 56

            GameText {
                id: label

                anchors.centerIn: parent
                key: "Advertisement"
            }
        }

        CloseButton {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapLarge
            y: 24
            model: root.model.AdClose
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gapLarge
            width: 640
            spacing: Theme.gapSmall

            GameText {
                readonly property string rewardedKey: root.counting ? "Reward in xx s" : "Reward earned!"
                readonly property string plainKey: root.counting ? "You can close this in xx s" : "You can close this now"

                width: parent.width
                key: root.model.rewarded ? rewardedKey : plainKey
                number: root.model.secondsLeft
                tint: root.counting ? Theme.text : Theme.good
            }

            FillBar {
                width: parent.width
                height: 26
                value: root.model.progress
                tone: root.counting ? Theme.golden : Theme.primary
            }
        }
    }
}

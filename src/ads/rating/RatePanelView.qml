// The view of a `RateGameScript`: an arch of stars over the request.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    titleLabel: model.TxtTitle
    closeButton: model.BtnClose

    Column {
        spacing: Theme.gap
        bottomPadding: Theme.gapSmall

        Item {
            id: arch

            width: parent.width
            height: 170

            Art {
                anchors.centerIn: parent
                width: 340
                height: 340
                sprite: "Images/effects/glow"
                opacity: 0.5
            }

            Repeater {
                model: 5

                Art {
                    id: star

                    required property int index
                    readonly property int place: index - 2

                    x: (arch.width - width) / 2 + place * 128
                    y: 8 + place * place * 7 + (140 - height) / 2
                    width: 140 - Math.abs(place) * 20
                    height: width
                    rotation: place * 10
                    sprite: "Images/icons/star"

                    PuchukEffect {
                        delay: 0.15 + star.index * 0.08
                    }
                }
            }
        }

        GameText {
            width: parent.width
            height: 120
            model: root.model.TxtMsg
            size: Theme.textButton
            wrap: true
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge

            GameButton {
                width: 320
                model: root.model.BtnNotNow
                label: root.model.TxtBtnNotNow
                tone: Theme.wood
            }

            GameButton {
                width: 320
                model: root.model.BtnRate
                label: root.model.TxtBtnRate
            }
        }
    }
}

// The view of the `WidgetGallery`: the widgets and effects of the kit, at work.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    component Icon: Art {
        width: 80
        height: 80
    }

    required property var scene

    color: Theme.feltDark

    SafeAreaContainer {
        objectName: "SafeArea"
        ignoreDownSafeArea: true

        SnapListView {
            model: root.scene.Tables
            width: parent.width
            height: 310
            delegate: BaseButton {
                id: card

                required property var item
                required property int index

                anchors.centerIn: parent
                width: 180
                height: 228
                model: item

                Art {
                    anchors.fill: parent
                    sprite: "Images/cities/" + card.index
                    rasterSize: Qt.size(225, 285)
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 320
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapLarge
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            CarouselView {
                model: root.scene.Carousel
                width: 500
                height: 140
                delegate: Tile {
                    id: entry

                    required property var item

                    View.of: item
                    anchors.centerIn: parent
                    width: 110
                    height: 120
                    light: item.identifier === "special"

                    GameText {
                        anchors.fill: parent
                        text: entry.item.number
                        size: Theme.textHuge
                        tint: entry.light ? Theme.textOnLight : Theme.text
                    }
                }
            }

            Column {
                spacing: Theme.gapSmall

                GameText { width: 340; model: root.scene.Counter.ValueText; size: Theme.textTitle; tint: Theme.coin }
                ProgressIndicatorView { model: root.scene.Progress }
                FillBar { value: root.scene.Progress.fillAmount; tone: Theme.secondary; height: 26 }
            }

            GameButton { model: root.scene.AddButton; text: "Count" }

            Row {
                spacing: Theme.gap

                GameSwitch { model: root.scene.SoundSwitch }
                GameSwitch { model: root.scene.MusicSwitch }
                GameSwitch { model: root.scene.HapticSwitch }
            }

            SpeechBubbleView { model: root.scene.Bubble }

            Row {
                View.of: root.scene.Effects

                Icon { objectName: "Pulsing"; sprite: "Images/icons/heart"; ScaleUpDown {} }
                Icon {
                    objectName: "Sliding"
                    sprite: "Images/icons/gift"
                    SlideEffect { slideFrom: SlideEffect.FromBottom; slideDistance: 40; duration: 0.3 }
                }

                Row {
                    PuchukEffectSequence { interval: 0.2 }

                    Repeater {
                        model: 2

                        Icon {
                            required property int index

                            objectName: "Star" + index
                            sprite: "Images/icons/star"
                        }
                    }
                }
            }
        }

        AudioSliderView { x: 40; y: 620; model: root.scene.Audition }
        HapticCheckPanelView { x: 900; y: 620; model: root.scene.HapticCheck }
    }

    TouchSparkleView { sparkles: root.scene.sparkles }
}

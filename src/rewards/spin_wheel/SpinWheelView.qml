// A `SpinManager`: the wheel, and beside it a board with the wait and the spin buttons.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

PanelView {
    id: root

    overlayColor: Theme.cover
    // Between spins nothing on it moves but a count-down, so it is drawn as one picture, which is
    // drawn again only when something on it changes, while a prize or its flight stands above it.
    layer.enabled: Viewport.layers && shades && !panel.closing && !model.OverlayToShowWhenSpinning.active
    layer.textureSize: Viewport.pixelsOf(Qt.size(width, height), Viewport.density)

    Item {
        Item {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            width: 1190
            height: wheel.height

            PanelFrame {
                id: board

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 10
                width: 520
                height: 470

                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -44
                    width: 500
                    key: "Lucky Wheel"
                }

                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 14
                    width: 420
                    spacing: Theme.gap

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !root.model.SpinWithAdsButton.active

                        Art { width: 120; height: 110; sprite: "Images/catalogue/coin_multiple" }
                        Art { width: 120; height: 110; sprite: "Images/catalogue/gem_multiple" }
                    }

                    GameText {
                        width: parent.width
                        height: 92
                        key: root.model.OverlayToShowWhenSpinning.active ? "Good luck!"
                           : root.model.SpinWheel._wheelPieceItemViews.count > 0
                             ? "Spin to win coins and gems!" : "No rewards right now"
                        size: root.model.OverlayToShowWhenSpinning.active ? Theme.textHuge
                                                                          : Theme.textButton
                        outline: Theme.outline
                        wrap: true
                    }

                    Well {
                        View.of: root.model.FreeSpinTimerPanel
                        width: parent.width
                        height: 80

                        Art {
                            x: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            width: 56
                            height: 56
                            sprite: "Images/catalogue/time"
                        }

                        GameText {
                            x: 80
                            width: parent.width - x - Theme.gap
                            height: parent.height
                            model: root.model.FreeSpinTimerText
                            size: Theme.textButton
                            tint: Theme.textAccent
                        }
                    }

                    GameButton {
                        width: parent.width
                        height: 104
                        model: root.model.FreeSpinButton
                        key: "Free Spin"
                        textSize: Theme.textTitle
                    }

                    GameButton {
                        width: parent.width
                        height: 104
                        model: root.model.SpinWithAdsButton
                        label: root.model.SpinWithAdsButton._buttonText
                        tone: Theme.advertisement
                        textSize: Theme.textTitle

                        NotificationDot {
                            model: root.model.AdCounter
                            text: root.model.AdCounter.text
                        }
                    }
                }
            }

            PickerWheelView {
                id: wheel

                model: root.model.SpinWheel
            }

            CloseButton {
                anchors.right: parent.right
                anchors.rightMargin: -Theme.gapLarge
                y: -Theme.gapLarge
                model: root.model.CloseLuckyWheelPanelBtn
            }
        }

        InputBlocker { View.of: root.model.OverlayToShowWhenSpinning }
    }
}

// The view of a `CardTable`, from the back to the front. It fills the canvas.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property var ui: model.ui
    // No control reaches below this line.
    readonly property real aboveHand: model.camera.handTop - Theme.gapSmall

    Item {
        anchors.fill: parent
        visible: !root.model.entry.PanelEntryOptions.active

        FeltView {
            id: felt

            anchors.fill: parent
            model: root.model
        }

        SafeAreaContainer {
            ignoreVerticalSafeArea: true

            TopBarView {
                model: root.ui
            }

            HistoryView {
                x: parent.width - width - 12
                y: 10
                model: root.ui._thrownCardHistoryPanel
            }

            OnDemand {
                x: 288
                y: 8
                active: root.ui.PanelCustomCardPref.active

                CustomCardFetcherView {
                    fetcher: root.ui.PanelCustomCardPref
                }
            }

            GameButton {
                x: parent.width - width - 110
                y: root.aboveHand - height
                model: root.ui._skipButton
                key: "Skip"
                glyph: "fast_forward"
                tone: Theme.secondary

                PuchukEffect {}
            }
        }

        PassSignView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height / 2 - height - 8
            model: root.ui.PassIndicator
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height / 2 + 8
            model: root.ui.passBtn
            key: "Pass"
            tone: Theme.golden

            PuchukEffect {}
        }

        TurnBannerView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.aboveHand - height
            model: root.ui.TurnBanner
        }

        OnDemand {
            View.of: root.ui._redistributionPanel
            anchors.horizontalCenter: parent.horizontalCenter
            // Between the top pile and the player's seat.
            y: Math.min((root.height - height) / 2 - 20, felt.playerSeatTop - height - Theme.gapSmall)
            active: root.ui._redistributionPanel.active

            ReDealView {
                model: root.ui._redistributionPanel
            }
        }

        TableEmojiView {
            anchors.fill: parent
            model: root.model.emoji
        }

        TableBannersView {
            anchors.fill: parent
            model: root.ui.Banners
        }
    }

    ScoreBoardView {
        model: root.ui.WinnerPanel
    }

    ResultsPanelView {
        model: root.ui.RankPanel
    }

    SettingsMenuView {
        model: root.model.settings
    }

    HowToPlayView {
        model: root.model.settings.HowToPlayPanel
    }

    OnDemand {
        View.of: root.ui.PanelLoadingSavedGame
        anchors.fill: parent
        active: root.ui.PanelLoadingSavedGame.active

        ResumingView {}
    }

    Panel {
        model: root.ui._startingResumePanel

        GameText {
            key: "Resuming your game"
            size: Theme.textHeading
        }
    }

    OnDemand {
        View.of: root.model.entry.PanelEntryOptions
        anchors.fill: parent
        active: root.model.entry.PanelEntryOptions.active

        GameEntryView {
            model: root.model.entry
        }
    }
}

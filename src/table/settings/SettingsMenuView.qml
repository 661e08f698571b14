// The table's menu: how it plays and sounds on the left, help and the ways out on the right.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    readonly property var menu: model.SettingPanel

    panel: menu
    titleKey: "Settings"
    contentWidth: 1060
    contentHeight: 540

    Item {
        Well {
            id: settings

            width: 660
            height: parent.height

            Column {
                anchors.verticalCenter: parent.verticalCenter

                SettingRow {
                    width: settings.width
                    glyph: "fast_forward"
                    key: "Game speed"

                    GameText {
                        width: 76
                        height: Theme.touchTarget
                        model: root.menu.SpeedText
                        tint: Theme.textAccent
                    }

                    GameSlider { width: 280; model: root.menu.GameSpeed; key: "Game speed" }
                }

                Repeater {
                    model: [
                        { glyph: "touch_app", key: "Tap to throw", toggle: root.menu.TouchToThrowSwitch },
                        { glyph: "play_circle_outline", key: "Auto play", toggle: root.menu.AutoPlaySwitch },
                        { glyph: "volume_up", key: "Sound", toggle: root.menu.SoundSwitch },
                        { glyph: "music_note", key: "Music", toggle: root.menu.MusicSwitch },
                        { glyph: "vibration", key: "Vibration", toggle: root.menu.HapticSwitch }
                    ]

                    SettingRow {
                        id: row

                        required property var modelData

                        width: settings.width
                        glyph: modelData.glyph
                        key: modelData.key

                        GameSwitch { model: row.modelData.toggle; key: row.key }
                    }
                }
            }
        }

        Column {
            x: settings.width + Theme.gapLarge
            width: parent.width - x
            spacing: Theme.gap

            Art {
                width: parent.width
                height: 188 + 232 - exits.height
                rasterSize: Qt.size(width, 188)
                sprite: "Images/brand/logo"
            }

            GameButton {
                x: Theme.gap
                width: parent.width - 2 * x
                model: root.menu.HowToPlayButton
                key: "How to Play"
                glyph: "help"
                tone: Theme.secondary
            }

            Well {
                id: exits

                View.of: root.menu.ExitPanel
                width: parent.width
                height: root.menu.ExitPanel.height

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gap
                    spacing: Theme.gapSmall
                    visible: root.menu.ExitPanel._coinTextMessage.active

                    GameText {
                        height: 44
                        model: root.menu.ExitPanel._coinTextMessage
                    }

                    Art { width: 44; height: 44; sprite: "Images/catalogue/coin" }
                }

                Column {
                    anchors.bottom: parent.bottom
                    x: Theme.gap
                    width: parent.width - 2 * x
                    bottomPadding: 20
                    spacing: Theme.gap

                    GameButton {
                        width: parent.width
                        model: root.menu.NewGameButton
                        key: "New Game"
                        glyph: "refresh"
                        tone: Theme.golden
                    }

                    GameButton {
                        width: parent.width
                        model: root.menu.HomeButton
                        key: "Home"
                        glyph: "home"
                        tone: Theme.danger
                    }
                }
            }
        }
    }
}

// The view of a `MainSceneSettingScript`: the switches on the left, the other panels on the right.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Hearts.App
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    component SwitchRow: MenuSwitchRow {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    component Entry: GameButton {
        width: 400
        tone: Theme.secondary
    }

    titleKey: "Settings"
    contentWidth: 1000

    Column {
        spacing: Theme.gap

        Row {
            spacing: Theme.gapLarge

            Well {
                width: root.contentWidth - entries.width - Theme.gapLarge
                height: Math.max(entries.height, switches.implicitHeight + 2 * Theme.gapSmall)

                ColumnLayout {
                    id: switches

                    anchors.fill: parent
                    anchors.margins: Theme.gapSmall
                    spacing: 0

                    SwitchRow { model: root.model.SoundSwitch; key: "Sound"; glyph: "volume_up" }
                    SwitchRow { model: root.model.MusicSwitch; key: "Music"; glyph: "music_note" }
                    SwitchRow { model: root.model.HapticSwitch; key: "Vibration"; glyph: "vibration" }
                    SwitchRow { model: root.model.AlertSwitch; key: "Alerts"; glyph: "notifications" }
                    SwitchRow { model: root.model.OfferSwitch; key: "Offers"; glyph: "local_offer" }
                }
            }

            Column {
                id: entries

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                Entry { model: root.model._languageSettingButton; key: "Language"; glyph: "language" }
                Entry { model: root.model._feedbackButton; key: "Feedback"; glyph: "mail" }
                Entry { model: root.model._aboutUsButton; key: "About Us"; glyph: "info" }
                Entry { model: root.model._moreSettingButton; key: "More Settings"; glyph: "tune" }
            }
        }

        // Only testers see this row, so its texts are not translated.
        Row {
            View.of: root.model.levelBtn
            spacing: Theme.gapSmall

            GameText {
                width: 100
                height: Theme.touchTarget
                text: "Bots"
            }

            Repeater {
                model: ["Beginner", "Intermediate", "Advanced"]

                GameTab {
                    required property int index
                    required property string modelData

                    width: 206
                    text: modelData
                    selected: index === root.model.chosenBotLevel
                    onClicked: root.model.LevelButton(index)
                }
            }

            GameButton {
                width: 250
                model: root.model.TestToolsButton
                text: "Test tools"
                tone: Theme.wood
            }
        }

        GameText {
            width: parent.width
            model: root.model._versionText
            size: Theme.textSmall
            tint: Theme.textMuted
        }
    }
}

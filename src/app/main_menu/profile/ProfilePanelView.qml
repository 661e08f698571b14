// The view of a `ProfilePanelScript`: who the player is on the left, their record on the right.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    // A `ProgressIndicator` with its title, and its two values at the ends of the bar.
    component RecordBar: Well {
        id: record

        property var model
        property string sprite
        property alias tone: bar.tone

        View.of: model
        width: parent.width
        height: 148

        Art {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            sprite: record.sprite
        }

        GameText {
            x: bar.x
            y: 12
            width: bar.width
            model: record.model.ProgressTitleText
            tint: Theme.textAccent
            horizontalAlignment: Text.AlignLeft
        }

        FillBar {
            id: bar

            x: 128
            y: 56
            width: record.width - x - Theme.gapLarge
            height: 38
            value: record.model.fillAmount
        }

        GameText {
            x: bar.x
            y: 102
            text: record.model.CurrentValueLabelText.text + ": " + record.model.CurrentValueText.text
            size: Theme.textLabel
        }

        GameText {
            anchors.right: bar.right
            y: 102
            text: record.model.TotalValueLabelText.text + ": " + record.model.TotalValueText.text
            size: Theme.textLabel
            tint: Theme.textMuted
        }
    }

    component Figure: Tile {
        id: figure

        property var label
        property string key
        property string sprite

        width: (parent.width - 3 * Theme.gap) / 4
        height: 182

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 60
            height: 60
            sprite: figure.sprite
        }

        GameText {
            x: Theme.gapSmall
            y: 70
            width: figure.width - 2 * x
            height: 46
            model: figure.label
            size: Theme.textHeading
            outline: Theme.outline
        }

        GameText {
            x: Theme.gapSmall
            y: 116
            width: figure.width - 2 * x
            height: 58
            key: figure.key
            size: Theme.textSmall
            tint: Theme.creamDark
            wrap: true
        }
    }

    titleKey: "Profile"
    contentWidth: 1120
    contentHeight: 510

    Row {
        spacing: Theme.gap

        Tile {
            id: player

            width: 400
            height: parent.height

            Art {
                anchors.centerIn: avatar
                width: 330
                height: 330
                sprite: "Images/effects/glow"
            }

            BaseButton {
                id: avatar

                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 250
                height: 250
                model: root.model.ProfileAvatarEditButton
                key: "Choose your avatar"

                AvatarFrame {
                    width: avatar.width
                    model: root.model.Player.PlayerAvatar
                }

                Bevel {
                    x: avatar.width - 66
                    y: avatar.height - 72
                    width: 72
                    height: 75
                    radius: 36
                    lip: 5
                    tone: Theme.secondary

                    Glyph {
                        anchors.centerIn: parent
                        name: "edit"
                    }
                }
            }

            BaseButton {
                x: Theme.radius
                y: 310
                width: player.width - 2 * x
                model: root.model.NameEditButton
                key: "Your name"

                Well {
                    anchors.fill: parent
                    anchors.topMargin: 6
                    anchors.bottomMargin: 6

                    GameText {
                        x: Theme.gap
                        width: pencil.x - x - Theme.gapSmall
                        height: parent.height
                        model: root.model.Player.PlayerName
                        size: Theme.textButton
                    }

                    Glyph {
                        id: pencil

                        x: parent.width - width - Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        name: "edit"
                        color: Theme.textAccent
                    }
                }
            }

            LevelBarView {
                x: Theme.gap
                y: 408
                width: player.width - x - Theme.radius
                height: 84
                model: root.model.Player
            }
        }

        Column {
            width: root.contentWidth - player.width - Theme.gap
            spacing: Theme.gap

            RecordBar {
                model: root.model.GamesCompletedBar
                sprite: "Images/icons/cards"
            }

            RecordBar {
                model: root.model.GameWinsBar
                sprite: "Images/icons/trophy"
                tone: Theme.golden
            }

            Row {
                width: parent.width
                spacing: Theme.gap

                Figure {
                    label: root.model.Rates.TotalCompletedIndicator.ProgressInPercentText
                    key: "Played to the end"
                    sprite: "Images/icons/check"
                }

                Figure {
                    label: root.model.Rates.TotalWinIndicator.ProgressInPercentText
                    key: "Win rate"
                    sprite: "Images/icons/crown"
                }

                Figure {
                    label: root.model.CoinsWon.ValueText
                    key: "Coins won"
                    sprite: "Images/catalogue/coin_small_heap"
                }

                Figure {
                    label: root.model.TotalXp.ValueText
                    key: "Total XP"
                    sprite: "Images/catalogue/xp"
                }
            }
        }
    }
}

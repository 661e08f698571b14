// The view of a `GameEntryController`. It fills the canvas.
import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var model

    RoomBackdrop {}

    PanelFrame {
        id: frame

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 20
        width: 960
        height: 580

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
            key: "Take your seat"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88
            spacing: Theme.gapLarge

            EntryAmount {
                key: "Stake"
                sprite: "Images/catalogue/coin_small_heap"
                label: root.model.TxtEntryFeeAmt
            }

            EntryAmount {
                key: "Win"
                sprite: "Images/icons/trophy"
                label: root.model.TxtWinAmt
                highlighted: true
            }

            EntryAmount {
                key: "Double win"
                sprite: "Images/icons/chest_open"
                label: root.model.TxtDoubleWinAmt
            }
        }

        GameText {
            x: 50
            y: 378
            width: frame.width - 2 * x
            key: "First place wins. Third and fourth lose the stake."
            tint: Theme.textMuted
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 436
            spacing: Theme.gapLarge

            AmountChip {
                anchors.verticalCenter: parent.verticalCenter
                height: 68
                visible: root.model.TxtGemsPerGame.active
                gems: true
                label: root.model.TxtGemsPerGame
            }

            GameButton {
                width: 290
                height: 96
                model: root.model.BtnStart
                key: "Start"
                glyph: "play_arrow"
                textSize: Theme.textHeading
            }

            GameButton {
                width: 340
                height: 96
                model: root.model.BtnStartWithAd
                key: "Start with ad"
                tone: Theme.advertisement
            }
        }
    }

    SafeAreaContainer {
        IconButton {
            x: Theme.gap
            y: Theme.gap
            model: root.model.BtnBack
            key: "Back"
            glyph: "arrow_back"
        }

        GameText {
            anchors.right: parent.right
            anchors.margins: Theme.gap
            y: Theme.gap
            model: root.model.level
        }
    }
}

// Shows a `ThrownCardDetailsDisplayPanel`: the rows, or the lock in their place.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var model

    View.of: model
    width: 336
    height: 166
    radius: Theme.radiusSmall + 4
    color: Qt.alpha(Theme.night, 0.92)
    border.width: 2
    border.color: Theme.goldDark

    GameText {
        x: Theme.gap
        y: 4
        width: root.width - 2 * x
        height: 32
        model: root.model._remainingHistoryViewCountText
        size: Theme.textSmall
        tint: Theme.textAccent
    }

    Column {
        x: 10
        y: 38
        visible: !root.model.LockPanel.active

        Repeater {
            model: root.model._thrownCardsDisplayerList

            Row {
                id: row

                required property var item
                required property int index

                Rectangle {
                    y: 1
                    width: 28
                    height: 28
                    radius: 7
                    color: Theme.cream

                    Art {
                        anchors.fill: parent
                        anchors.margins: 2
                        model: row.item._image
                    }
                }

                GameText {
                    objectName: "HistoryRow" + row.index
                    width: root.width - 48
                    height: 30
                    text: row.item.styledText
                    textFormat: Text.StyledText
                    size: Theme.textLabel
                    font.wordSpacing: 1
                }
            }
        }
    }

    OnDemand {
        View.of: root.model.LockPanel
        anchors.fill: parent
        anchors.margins: 12
        anchors.topMargin: 40
        active: root.model.LockPanel.active

        Row {
            Art {
                width: 56
                height: parent.height
                sprite: "Images/icons/lock"
            }

            GameText {
                width: 168
                height: parent.height
                model: root.model._watchAdToUnlockThrownCardText
                size: Theme.textSmall
                wrap: true
            }

            IconButton {
                anchors.verticalCenter: parent.verticalCenter
                model: root.model.AdButtonToUnlockHistoryPanel
                key: "View Cards"
                sprite: "Images/icons/video"
                tone: Theme.advertisement
            }
        }
    }

    DialogueBoxView {
        model: root.model._confirmationPanelForThrownCardUnlock
        rewardVideoKey: "Watch"
    }
}

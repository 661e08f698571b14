// A `DailyRewardsPanel`: the days in two rows with the last one beside them, over the streak bar.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property var calendar: model.Calendar

    Panel {
        model: root.model
        titleKey: "Daily Rewards"
        contentWidth: 1100
        contentHeight: streakShown ? 530 : 372

        readonly property bool streakShown: root.calendar._streakProgressHandler.active

        Item {
            Flickable {
                id: days

                readonly property int columns: Math.floor(root.calendar.dayCount / 2)
                readonly property size cell: Qt.size(268, 182)
                readonly property int gap: 20
                readonly property real largeWidth: 1100 - 3 * cell.width

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, contentWidth)
                height: 2 * cell.height + gap
                contentWidth: columns * cell.width + largeWidth
                interactive: contentWidth > width
                clip: interactive

                Repeater {
                    model: root.calendar.ViewItemList

                    DayTile {
                        required property var item
                        required property int index

                        model: item
                        large: index >= root.calendar.dayCount - 1
                        x: (large ? days.columns : index % days.columns) * days.cell.width
                        y: large || index < days.columns ? 0 : days.cell.height
                        width: large ? days.largeWidth : days.cell.width - days.gap
                        height: (large ? 2 : 1) * days.cell.height - days.gap
                    }
                }
            }

            Column {
                View.of: root.calendar.NoResultPanel
                anchors.centerIn: days
                spacing: Theme.gap

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 180
                    height: 180
                    sprite: "Images/icons/daily"
                }

                GameText { key: "No rewards right now"; size: Theme.textHeading }
            }

            StreakBarView {
                y: 372
                width: parent.width
                model: root.calendar._streakProgressHandler
            }

            OnDemand {
                x: -50
                y: -110
                active: root.calendar.TestTools.active

                DailyTestToolsView { model: root.calendar.TestTools }
            }
        }
    }

    DialogueBoxView { model: root.calendar.AdWatchConfirmationPanel }
}

// The achievements panel and the trophy shelf.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var model

    // What a list says while it is empty.
    component Notice: Column {
        property alias key: message.key

        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            sprite: "Images/icons/trophy"
        }

        GameText {
            id: message

            width: 900
            size: Theme.textHeading
        }
    }

    Panel {
        id: goals

        model: root.model.PanelAchievement
        titleKey: "Achievements"
        contentWidth: 1100
        contentHeight: 530

        Item {
            GameListView {
                id: rows

                anchors.fill: parent
                spacing: 14
                model: goals.model.ItemList
                delegate: AchievementRowView {
                    required property var item

                    width: rows.rowWidth
                    model: item
                }
            }

            Notice {
                View.of: goals.model.NoDataInfoObject
                key: "No achievements to show right now"
            }

            GameButton {
                x: -64
                y: -104
                width: 300
                opacity: shelf.model.active ? 0 : 1
                model: root.model.AchievementCompletedOpenButton
                key: "Trophy Shelf"
                sprite: "Images/icons/trophy"
                tone: Theme.secondary
                textSize: Theme.textBody
                horizontalPadding: Theme.gap
            }
        }
    }

    LoadingPanelView {
        model: goals.model.LoadingPanelScript
    }

    Panel {
        id: shelf

        model: root.model.PanelCompletedAchievements
        titleKey: "Trophy Shelf"
        contentWidth: goals.contentWidth
        contentHeight: goals.contentHeight

        Item {
            GridView {
                id: grid

                anchors.fill: parent
                cellWidth: (width - Theme.gap) / 4
                cellHeight: 250
                clip: true
                model: shelf.model.tiles
                T.ScrollIndicator.vertical: GameScrollBar {}
                delegate: TrophyView {
                    required property var item

                    width: grid.cellWidth
                    height: grid.cellHeight
                    model: item
                }
            }

            Notice {
                View.of: shelf.model.NoDataInfoObject
                key: "Play a game to earn your first trophy"
            }
        }
    }
}

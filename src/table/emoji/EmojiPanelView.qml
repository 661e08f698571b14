// The emoji panel: a grid of what may be sent, with prices.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    readonly property var list: model.list

    titleKey: "Send emoji"
    contentWidth: 880
    contentHeight: 500

    Item {
        GameScrollView {
            anchors.fill: parent
            contentWidth: width
            contentHeight: grid.height + Theme.gapSmall
            interactive: contentHeight > height

            Grid {
                id: grid

                anchors.horizontalCenter: parent.horizontalCenter
                // Three rows fill the panel; a list that needs no more keeps them even.
                columns: root.list.shownCount > 12 ? 5 : 4
                spacing: Theme.gap

                Repeater {
                    model: root.list.ViewItemList

                    EmojiCell {
                        required property var item

                        model: item
                        width: (root.contentWidth - Theme.gap) / grid.columns - Theme.gap
                        height: 152
                    }
                }
            }
        }

        GameText {
            View.of: root.list.LoadingPanel
            anchors.centerIn: parent
            key: "Loading"
            size: Theme.textHeading
        }

        GameText {
            anchors.centerIn: parent
            visible: root.list.NoResultPanel.active && !root.list.LoadingPanel.active
            key: "No emoji available"
            size: Theme.textHeading
        }
    }
}

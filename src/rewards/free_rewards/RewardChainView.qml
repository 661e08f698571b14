// The chain of rewards, winding down two columns.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Rewards
import Hearts.Ui

GameScrollView {
    id: root

    required property var model
    readonly property int count: model.RewardedVideoAdBtns.count
    readonly property real cellWidth: (contentWidth - model.gap) / 2

    // The line from the middle of one reward to the middle of the next.
    component Link: Item {
        id: link

        required property int index
        property real fill: 1
        property alias color: line.color
        readonly property point from: root.centreOf(index)
        readonly property point to: root.centreOf(index + 1)
        readonly property point middle: root.model.GetMidPOint(from.x, from.y, to.x, to.y)

        x: middle.x - width / 2
        y: middle.y - height / 2
        width: root.model.gap + 4
        height: 18
        rotation: root.model.GetAngle(from.x, from.y, to.x, to.y)

        Rectangle {
            id: line

            width: link.width * link.fill
            height: link.height
        }
    }

    function centreOf(index: int): point {
        return Qt.point(cellWidth / 2 + ((index + 1) >> 1) % 2 * (cellWidth + model.gap),
                        model.topPadding + model.cellHeight / 2 + (index >> 1) * (model.cellHeight + model.gap))
    }

    contentHeight: centreOf(Math.max(count - 1, 0)).y + model.cellHeight / 2 + Theme.gapSmall
    contentY: (1 - model.scrollPosition) * Math.max(contentHeight - height, 0)
    interactive: contentHeight > height

    Repeater {
        model: Math.max(root.count - 1, 0)

        Link {
            color: Qt.lighter(Theme.felt, 1.3)
        }
    }

    Repeater {
        model: root.model.Connectors

        Link {
            required property var item

            fill: item.fill
            color: Theme.gold
        }
    }

    Repeater {
        model: root.model.RewardedVideoAdBtns

        ChainRewardView {
            required property var item
            required property int index

            x: root.centreOf(index).x - width / 2
            y: root.centreOf(index).y - height / 2
            width: root.cellWidth
            height: root.model.cellHeight
            model: item
        }
    }
}

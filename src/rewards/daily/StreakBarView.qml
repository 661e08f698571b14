// The streak: its count on a flame, and the bar with the milestones standing on it.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Well {
    id: root

    required property var model

    View.of: model
    implicitHeight: 148

    Art {
        x: 18
        y: 14
        width: 84
        height: 84
        sprite: "Images/icons/flame"
    }

    GameText {
        x: 96
        y: 18
        width: 64
        text: root.model.currentValue
        size: Theme.textHuge
        tint: Theme.textAccent
        outline: Theme.outline
    }

    GameText {
        x: 14
        y: 102
        width: 160
        key: "Day streak"
        size: Theme.textLabel
    }

    FillBar {
        id: bar

        x: 186
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - 76
        value: root.model.ProgressSlider.value / root.model.ProgressSlider.maximum
        tone: Theme.golden

        Repeater {
            model: Math.min(root.model.ProgressSlider.maximum - 1, 30)

            Rectangle {
                required property int index

                x: bar.width * (index + 1) / root.model.ProgressSlider.maximum - 1
                y: 3
                width: 3
                height: bar.height - 6
                color: Theme.sheen
            }
        }

        Repeater {
            model: root.model._rewardViewsList

            MilestoneView {
                required property var item

                x: bar.width * item.place - width / 2
                y: (bar.height - height) / 2 - 3
                model: item
            }
        }
    }
}

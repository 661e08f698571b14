// A `RewardIconUI` or `RewardItemView`: the picture on its medallion, over the amount and the name.
// Set only its width.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model
    implicitWidth: 200
    implicitHeight: labels.y + labels.height + Theme.gapSmall

    Item {
        anchors.fill: parent
        transform: Scale {
            origin.y: root.height / 2
            yScale: root.model.verticalScale
        }

        Art {
            id: medallion

            width: root.width
            height: root.width
            model: root.model.ImgContainer
        }

        Art {
            anchors.centerIn: medallion
            width: root.width * 0.64
            height: width
            model: root.model.image
        }

        SparkBurst {
            anchors.centerIn: medallion
            reach: root.width * 0.72
            color: root.model.rewardColours
        }

        Rectangle {
            anchors.fill: labels
            anchors.topMargin: 2
            anchors.bottomMargin: -Theme.gapSmall
            anchors.leftMargin: root.width * 0.08
            anchors.rightMargin: root.width * 0.08
            radius: Theme.radius
            color: Theme.plate
            border.width: 3
            border.color: root.model.rewardColours
        }

        Column {
            id: labels

            y: root.width * 0.92
            width: root.width
            spacing: -Theme.gapSmall

            GameText {
                x: root.width * 0.12
                width: root.width * 0.76
                model: root.model.rewardAmountText
                size: Math.max(Theme.textBody, root.width * 0.23)
                outline: Theme.outline
            }

            GameText {
                x: root.width * 0.12
                width: root.width * 0.76
                model: root.model.rewardNameText
                size: Math.max(Theme.textSmall, root.width * 0.13)
            }
        }
    }
}

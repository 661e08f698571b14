// The view of `ReDistributeCards`. It leaves the hand in plain sight.
import QtQuick
import Hearts.Ui

Rectangle {
    id: root

    required property var model

    implicitWidth: 528
    implicitHeight: 172
    radius: Theme.radiusLarge
    color: Theme.plate
    border.width: 3
    border.color: Theme.goldMid

    PuchukEffect { startScale: 0.7 }

    GameText {
        x: Theme.gapLarge
        y: Theme.gapSmall
        width: root.width - 2 * x
        key: "Play this hand?"
        size: Theme.textHeading
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68
        spacing: 12

        GameButton {
            width: 272
            horizontalPadding: 12
            textSize: 30
            model: root.model._redistributionButton
            label: root.model.RedistributionRemainCountText
            tone: root.model._rewardAdIcon.active ? Theme.advertisement : Theme.secondary
            sprite: root.model._rewardAdIcon.active ? "Images/icons/video" : "Images/icons/redeal"
        }

        GameButton {
            width: 204
            horizontalPadding: 12
            textSize: 30
            model: root.model.ContinueButton
            key: "Continue"
        }
    }
}

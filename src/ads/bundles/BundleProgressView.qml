// The panel of `IntAdRewardProgress`: the bundle over its row of stars, or a note that none is left.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ads
import Hearts.Platform
import Hearts.Ui

BundleCard {
    id: root

    required property var model
    readonly property var slider: model.SliderProgress

    View.of: model.MainContainer
    titleKey: "Ad Rewards"

    BundleRewardsView {
        width: root.rowWidth
        model: root.model.RewardContainer
        visible: !root.model.PanelNoRewards.active
    }

    Column {
        View.of: root.model.PanelNoRewards
        spacing: Theme.gap

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 190
            height: 190
            sprite: "Images/icons/chest_open"
        }

        GameText {
            width: root.rowWidth
            height: 100
            key: "No more rewards today. Come back tomorrow!"
            size: Theme.textHeading
            wrap: true
        }
    }

    Well {
        View.of: root.slider
        width: root.rowWidth
        height: 100

        GameText {
            x: Theme.gap
            width: 110
            height: parent.height
            model: root.model.TxtProgress
            size: Theme.textHeading
            tint: Theme.textAccent
        }

        FillBar {
            id: bar

            x: 140
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 56
            value: root.slider.value / root.slider.maximum

            Repeater {
                model: root.model.MilestoneImgList

                Art {
                    required property var item
                    required property int index

                    x: bar.width * (index + 1) / root.slider.maximum - width / 2
                    y: (bar.height - height) / 2 - 2
                    width: Math.min(72, bar.width / root.slider.maximum)
                    height: width
                    model: item
                }
            }
        }
    }

    // Keeps the button's room while the slider fills.
    Item {
        width: root.rowWidth
        height: Theme.touchTarget
        visible: root.slider.active || root.model.PanelNoRewards.active

        GameButton {
            anchors.centerIn: parent
            width: 440
            model: root.model.BtnClose
            label: root.model.TxtBtnClose
        }

        IconButton {
            model: root.model.BtnReset
            key: "Reset"
            glyph: "refresh"
        }
    }
}

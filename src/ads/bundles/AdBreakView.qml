// An `AdBreakController`: the rewards at stake, over a ring of lights that go out.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ads
import Hearts.Platform
import Hearts.Ui

BundleCard {
    id: root

    required property var model

    View.of: model
    titleKey: "Ad Break"

    BundleRewardsView {
        width: root.rowWidth
        model: root.model.RewardContainer
    }

    Well {
        width: root.rowWidth
        height: 168

        Item {
            id: ring

            x: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 140

            Repeater {
                id: lights

                model: 20

                Rectangle {
                    required property int index
                    readonly property real share: index / lights.count

                    x: (ring.width - width) / 2 * (1 + Math.sin(2 * Math.PI * share))
                    y: (ring.height - height) / 2 * (1 - Math.cos(2 * Math.PI * share))
                    width: 16
                    height: 16
                    radius: 8
                    color: share < root.model.ringFill ? Theme.gold : Theme.hairline
                }
            }

            GameText {
                anchors.centerIn: parent
                model: root.model.TxtTimer
                size: Theme.textHuge
                outline: Theme.outline
            }
        }

        GameText {
            x: ring.width + 2 * Theme.gapLarge
            width: parent.width - x - Theme.gapLarge
            height: parent.height
            key: "A short advertisement is coming. It counts towards this reward."
            wrap: true
            horizontalAlignment: Text.AlignLeft
        }
    }
}

// Four aces fan out in the card room while the next scene is on its way.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var scene
    property real spread

    NumberAnimation on spread {
        from: 0.2
        to: 1
        duration: 450
        easing.type: Easing.OutBack
    }

    RoomBackdrop {}

    Item {
        anchors.centerIn: parent
        width: 176
        height: 400

        Art {
            x: (parent.width - width) / 2
            y: -170
            width: 640
            height: 640
            rasterSize: Qt.size(256, 256)
            sprite: "Images/effects/glow"
            opacity: 0.5
        }

        Repeater {
            model: [26, 39, 0, 13]

            Art {
                required property int index
                required property int modelData

                x: (index - 1.5) * 44 * root.spread
                width: 176
                height: 253
                sprite: "Images/cards/0/" + modelData
                transformOrigin: Item.Bottom
                rotation: (index - 1.5) * 15 * root.spread
            }
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 232
            width: 640
            key: "Shuffling the cards"
        }
    }

    RewardCollectorView {
        model: root.scene.rewardCollector
    }

    SceneOverlaysView {
        model: root.scene.overlays
    }
}

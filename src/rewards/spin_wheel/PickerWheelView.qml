// The wheel in its ring of lamps. Nothing is painted during a spin: the face and the prizes turn as
// they are, and the lit lamps are one set that moves on by a lamp.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Rewards
import Hearts.Ui

Item {
    id: root

    required property var model
    readonly property int lamps: 24
    readonly property int lampRadius: 293

    View.of: model
    width: 640
    height: 640

    Item {
        id: circle

        View.of: root.model.wheelCircle
        anchors.centerIn: parent
        width: 552
        height: width

        WheelFace {
            anchors.fill: parent
            pixels: width * Viewport.density
            pieces: root.model._wheelPieceItemViews.count
            pieceAngle: root.model.pieceAngle
            colors: [Theme.goldMid, Theme.secondary.base, Theme.danger.base, Theme.primary.base,
                     Theme.advertisement.base]
            trim: Theme.gold
        }

        Repeater {
            model: root.model._wheelPieceItemViews

            Item {
                id: piece

                required property var item

                View.of: item
                anchors.centerIn: parent

                Column {
                    x: -width / 2
                    y: -250
                    width: root.model.pieceSize.width * 1.2
                    spacing: -4

                    GameText {
                        width: parent.width
                        model: piece.item._rewardValueText
                        size: parent.width * 0.4
                        outline: Theme.outline
                    }

                    Art {
                        width: parent.width
                        height: width * 0.7
                        model: piece.item._rewardIcon
                    }
                }
            }
        }
    }

    Art {
        anchors.fill: parent
        sprite: "Images/wheel/ring"
    }

    Item {
        anchors.centerIn: parent
        rotation: root.model.blink ? 360 / root.lamps : 0

        Repeater {
            model: root.lamps / 2

            Art {
                required property int index
                readonly property real angle: 4 * Math.PI * index / root.lamps

                x: root.lampRadius * Math.sin(angle) - width / 2
                y: root.lampRadius * Math.cos(angle) - height / 2
                width: 60
                height: 60
                sprite: "Images/wheel/lamp"
            }
        }
    }

    Item {
        View.of: root.model.pointer
        x: root.width / 2
        y: 14

        Art {
            x: -width / 2
            y: -36
            width: 80
            height: 104
            sprite: "Images/wheel/pointer"
        }
    }
}

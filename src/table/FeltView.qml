// What the camera of a `CardTable` sees: the table, the four seats, the round's marks and the cards.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Table
import Hearts.Ui

Item {
    id: root

    required property var model
    // The top of the player's seat, its name tag included.
    readonly property real playerSeatTop: safe.places[0].y - 18

    View.of: model.camera

    TableSurface {
        anchors.fill: parent
        density: Viewport.density
        felt: root.model.felt.background
        pattern: root.model.felt.pattern
        wood: Theme.walnut
        trim: Theme.gold
        room: Theme.night
    }

    SafeAreaContainer {
        id: safe

        readonly property real sideY: root.height * 0.39 - 60
        // Of each seat's portrait, from the player's own around to the left.
        readonly property var places: [
            Qt.point(150, root.model.camera.handTop - 108), Qt.point(width - 146, sideY),
            Qt.point(width / 2 - 50, 14), Qt.point(46, sideY)
        ]

        ignoreVerticalSafeArea: true

        Repeater {
            model: root.model.engine.SeatObjects

            SeatView {
                required property var item
                required property int index

                x: safe.places[index].x
                y: safe.places[index].y
                model: item
                seat: index
                table: root.model
                upright: index % 2 === 1
            }
        }
    }

    Row {
        x: root.width / 2 - 110 - width
        y: 100
        spacing: Theme.gapSmall

        RoundMark {
            model: root.model.ui.HeartBrokenHolder
            sprite: "Images/icons/heart_broken"
            key: "Hearts are broken"
        }

        RoundMark {
            model: root.model.ui.QueeenOfSpadeHolder
            sprite: "Images/icons/queen"
            key: "The queen of spades is out"
        }
    }

    Item {
        anchors.fill: parent

        Repeater {
            model: root.model.engine.CardObjects

            CardView {
                required property var item

                model: item
                camera: root.model.camera
                touch: root.model.touch
            }
        }
    }
}

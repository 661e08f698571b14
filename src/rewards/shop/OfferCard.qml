// A tall card for one offer: its name, a picture that shines while the offer is `ready`, and what is
// put inside, in a column at its foot. The picture takes the height that is left.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Tile {
    id: root

    default property alias foot: column.data
    property string titleKey
    property alias sprite: picture.sprite
    property bool ready: true
    // What the children at the foot are to fill.
    readonly property real innerWidth: width - 2 * Theme.gapLarge

    highlighted: ready

    GameText {
        id: title

        x: Theme.gapLarge
        y: Theme.gapLarge
        width: root.innerWidth
        key: root.titleKey
        size: Theme.textHeading
        tint: Theme.textAccent
        outline: Theme.outline
    }

    Item {
        anchors.top: title.bottom
        anchors.bottom: column.top
        width: root.width

        Art {
            anchors.centerIn: parent
            width: Math.min(root.width - Theme.gap, parent.height * 1.5)
            height: width
            visible: root.ready
            sprite: "Images/effects/rays"
        }

        Art {
            id: picture

            anchors.centerIn: parent
            width: parent.height * 0.86
            height: width
            opacity: root.ready ? 1 : 0.5
        }
    }

    Column {
        id: column

        x: Theme.gapLarge
        y: root.height - height - Theme.gapLarge
        spacing: Theme.gap
    }
}

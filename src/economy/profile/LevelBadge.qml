// A level on its badge: the `Label` that holds the number. Set only its width.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Art {
    id: root

    property alias label: number.model

    implicitWidth: 72
    height: width
    sprite: "Images/icons/level_badge"

    GameText {
        id: number

        anchors.centerIn: parent
        width: root.width * 0.5
        size: Math.max(Theme.textSmall, root.width * 0.36)
        outline: Theme.secondary.edge
    }
}

// A title on a red ribbon: a `key`, a `label` model or a bound `text`. Set only its width.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    property alias key: title.key
    property alias number: title.number
    property alias label: title.model
    property alias text: title.text

    implicitWidth: 540
    implicitHeight: width * 140 / 640

    Art {
        anchors.fill: parent
        sprite: "Images/effects/ribbon"
    }

    GameText {
        id: title

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.11
        width: root.width * 0.7
        size: Math.min(Theme.textHuge, root.width * 0.076)
        outline: Theme.danger.edge
    }
}

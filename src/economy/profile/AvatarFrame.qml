// A portrait in a golden ring: a `sprite`, or a `Picture` as `model`. Set only its width.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    property alias model: portrait.model
    property alias sprite: portrait.sprite

    implicitWidth: 104
    height: width
    radius: width / 2
    color: Theme.gold
    border.width: Math.max(2, width / 60)
    border.color: Theme.goldDark

    Art {
        id: portrait

        anchors.fill: parent
        anchors.margins: 2 + root.width * 0.03
    }
}

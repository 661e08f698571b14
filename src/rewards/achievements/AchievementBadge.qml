// An achievement's picture on a medallion, whose rim turns gold once it is `earned`.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    property alias picture: icon.model
    property alias sprite: icon.sprite
    property bool earned: true

    width: 100
    height: width
    radius: width / 2
    border.width: 5
    border.color: earned ? Theme.goldMid : Theme.walnutLight
    gradient: Gradient {
        GradientStop { position: 0; color: root.earned ? Theme.danger.edge : Theme.feltDeep }
        GradientStop { position: 1; color: root.earned ? Theme.dusk : Theme.feltDark }
    }

    Art {
        id: icon

        anchors.fill: parent
        anchors.margins: root.width * 0.15
    }
}

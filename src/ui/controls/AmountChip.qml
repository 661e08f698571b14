// An amount of coins or gems on a dark pill: a `label` model or a bound `text`.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    property bool gems: false
    property string sprite: gems ? "Images/catalogue/gem" : "Images/catalogue/coin"
    // The `Picture` that stands for the icon, where code changes it or aims at it.
    property alias picture: icon.model
    property alias label: amount.model
    property alias text: amount.text

    implicitWidth: Math.max(2.4 * height, Math.ceil(amount.implicitWidth) + 1.5 * height)
    implicitHeight: 56

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.height * 0.08
        anchors.leftMargin: root.height * 0.3
        radius: height / 2
        color: Theme.plate
        border.width: 2
        border.color: root.gems ? Theme.advertisement.base : Theme.goldDark
    }

    Art {
        id: icon

        width: root.height
        height: root.height
        sprite: icon.model?.source || root.sprite
    }

    GameText {
        id: amount

        x: root.height * 1.1
        width: root.width - root.height * 1.5
        height: root.height
        size: root.height * 0.52
    }
}

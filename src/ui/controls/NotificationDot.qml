// Says that something waits behind a button. It sits on its parent's top right corner.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    // Any component: the dot shows while it is active.
    property var model: null
    property string text: "!"

    View.of: model
    x: parent.width - width * 0.8
    y: -height * 0.2
    width: Math.max(height, mark.implicitWidth + Theme.gap)
    height: 38
    radius: height / 2
    border.width: 3
    border.color: Theme.cream
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.danger.light }
        GradientStop { position: 1; color: Theme.danger.base }
    }

    GameText {
        id: mark

        anchors.centerIn: parent
        text: root.text
        size: Theme.textSmall
    }
}

// Shows a `WinAnimationMainScript`.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var model

    color: Theme.dusk

    InputBlocker {}

    Sunburst {
        anchors.centerIn: trophy
        width: 640
    }

    Art {
        id: trophy

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: 280
        height: 280
        sprite: "Images/icons/trophy"
    }

    Ribbon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 90
        width: 660
        label: root.model._winMessage
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 230
        spacing: Theme.gapLarge

        GameButton {
            model: root.model._homeButton
            key: "Home"
            glyph: "home"
            tone: Theme.secondary
        }

        GameButton {
            model: root.model._resultButton
            key: "Scores"
        }
    }

    ConfettiView {
        anchors.centerIn: parent
        model: root.model._winAnimationPanel
    }
}

// Deep felt in a walnut frame with gold trim.
import QtQuick
import Hearts.Ui

Item {
    id: root

    Rectangle {
        anchors.fill: parent
        anchors.margins: -12
        anchors.topMargin: 0
        anchors.bottomMargin: -20
        radius: Theme.radiusLarge + 12
        color: "transparent"
        border.width: 28
        border.color: Theme.shadow
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        border.width: 3
        border.color: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.walnutLight }
            GradientStop { position: 0.25; color: Theme.walnut }
            GradientStop { position: 1; color: Qt.lighter(Theme.walnutDark, 1.25) }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radiusLarge - 3
        color: "transparent"
        border.width: 2
        border.color: Theme.hairline
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 15
        radius: Theme.radiusLarge - 14
        border.width: 3
        border.color: Theme.goldMid
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.felt, 1.12) }
            GradientStop { position: 0.55; color: Theme.feltDark }
            GradientStop { position: 1; color: Theme.feltDeep }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            radius: parent.radius - 3
            color: "transparent"
            border.width: 5
            border.color: Theme.shadow
        }
    }

    InputBlocker {}
}

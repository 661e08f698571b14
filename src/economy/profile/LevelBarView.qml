// A `PlayerCard`'s level on its badge, at the head of the experience bar.
import QtQuick
import Hearts.Economy
import Hearts.Ui

Item {
    id: root

    required property var model

    implicitWidth: 300
    implicitHeight: 64

    ProgressIndicatorView {
        x: root.height * 0.6
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        height: root.height * 0.56
        model: root.model.PlayerExperience
        tone: Theme.secondary
    }

    LevelBadge {
        width: root.height
        label: root.model.PlayerLevel.ValueText
    }
}

// A great moment of the round: a band of colour opens across the table, light turns behind the
// picture that is put inside, and a ribbon names what happened.
import QtQuick
import Hearts.Economy
import Hearts.Ui

Item {
    id: root

    default property alias picture: stage.data
    property string titleKey
    property string captionKey
    property var captionLabel: null
    property color shade
    property color accent
    property real entry

    NumberAnimation on entry { from: 0; to: 1; duration: 350; easing.type: Easing.OutCubic }

    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 10
        width: root.width
        height: 400 * root.entry
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Qt.darker(root.shade, 2.2), 0.9) }
            GradientStop { position: 0.4; color: Qt.alpha(root.shade, 0.9) }
            GradientStop { position: 1; color: Qt.alpha(Qt.darker(root.shade, 3), 0.94) }
        }

        Rim {
            anchors.leftMargin: -border.width
            anchors.rightMargin: -border.width
            border.width: 4
            border.color: root.accent
        }
    }

    Sunburst {
        anchors.centerIn: stage
        width: 560
        opacity: 0.8 * root.entry
    }

    SparkBurst {
        anchors.centerIn: stage
        reach: 480
        count: 18
        color: root.accent
    }

    Item {
        id: stage

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -122
        width: 408
        height: 340
    }

    Ribbon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 92
        width: 660
        key: root.titleKey

        PuchukEffect { delay: 0.25 }
    }

    GameText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 174
        width: 1100
        opacity: root.entry
        key: root.captionKey
        model: root.captionLabel
        size: Theme.textButton
        outline: Theme.outline
    }
}

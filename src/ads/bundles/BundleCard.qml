// A titled frame in the middle of a dimmed canvas, around a column of whatever is put inside.
import QtQuick
import Hearts.Ui

Rectangle {
    id: root

    default property alias rows: column.data
    property alias titleKey: ribbon.key
    readonly property alias rowWidth: column.width

    color: Theme.plate

    data: [
        InputBlocker {},
        PanelFrame {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            width: column.width + 80
            height: column.height + 120

            Column {
                id: column

                x: 40
                y: 80
                width: 760
                spacing: Theme.gap
            }

            Ribbon {
                id: ribbon

                anchors.horizontalCenter: parent.horizontalCenter
                y: -44
            }
        }
    ]
}

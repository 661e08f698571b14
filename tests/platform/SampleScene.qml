// The view of the `SampleScene`: a button, a list of rows and a cover, drawn as plainly as can be.
import QtQuick
import Hearts.Platform

Item {
    id: root

    required property var scene

    MouseArea {
        View.of: root.scene.PlayButton
        width: 200
        height: 100
        onClicked: root.scene.PlayButton.Click()
    }

    Column {
        Repeater {
            model: root.scene.rows

            Text {
                required property var item

                text: item.text
            }
        }
    }

    MouseArea {
        View.of: root.scene._cover
        anchors.fill: parent
    }
}

// Shows an IScrollPreivew. The delegate declares `required property var item`, sets `View.of: item`
// and is anchored with `anchors.centerIn: parent`.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model
    property alias delegate: items.delegate

    View.of: model

    Item {
        anchors.fill: parent
        anchors.leftMargin: Theme.touchTarget
        anchors.rightMargin: Theme.touchTarget
        clip: true

        Repeater {
            id: items

            model: root.model.Items
        }
    }

    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        model: root.model.PreviousButton
        key: "Previous"
        glyph: "chevron_left"
    }

    IconButton {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        model: root.model.NextButton
        key: "Next"
        glyph: "chevron_right"
    }
}

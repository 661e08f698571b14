// One setting: its sign and its name, and on the right the control that is put inside.
import QtQuick
import Hearts.Ui

Item {
    id: root

    default property alias control: slot.data
    property alias glyph: sign.name
    property string key

    implicitHeight: Theme.touchTarget

    Glyph {
        id: sign

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textAccent
    }

    GameText {
        x: sign.x + sign.width + 12
        width: slot.x - x - Theme.gapSmall
        height: root.height
        horizontalAlignment: Text.AlignLeft
        key: root.key
    }

    Row {
        id: slot

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}

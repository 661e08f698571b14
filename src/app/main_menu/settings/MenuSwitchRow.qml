// One setting of the menu that is on or off: its sign, its name and its switch.
import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var model
    property string key
    property string glyph

    implicitHeight: Theme.touchTarget

    Glyph {
        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        name: root.glyph
        size: 48
        color: Theme.textAccent
    }

    GameText {
        x: 96
        width: toggle.x - x - Theme.gap
        height: root.height
        key: root.key
        size: Theme.textButton
        horizontalAlignment: Text.AlignLeft
    }

    GameSwitch {
        id: toggle

        x: root.width - width - Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        model: root.model
        key: root.key
    }
}

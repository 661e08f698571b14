// A round button with a glyph or a picture. `key` is its accessible name.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    property Tone tone: Theme.wood
    property string glyph
    property string sprite
    // What is drawn may be smaller than what takes the touch.
    property real diameter: Math.min(width, height) - 6

    Bevel {
        id: bevel

        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter + 3
        radius: root.diameter / 2
        lip: 5
        tone: root.enabled ? root.tone : Theme.disabled
        down: root.down

        Glyph {
            anchors.centerIn: parent
            name: root.glyph
            size: root.diameter * 0.56
            color: bevel.tone.text
            style: Text.Outline
            styleColor: bevel.tone.textOutline
        }

        Art {
            anchors.centerIn: parent
            width: root.diameter * 0.66
            height: width
            sprite: root.sprite
            opacity: root.enabled ? 1 : 0.5
        }
    }
}

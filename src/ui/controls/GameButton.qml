// A bevelled button with a caption (`key`, a `label` model or a bound `text`) and, before it, an
// optional picture or glyph. It grows with its caption, or shrinks the caption to a given width.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    property Tone tone: Theme.primary
    property var label: null
    // Fills the placeholder of `key`.
    property string number
    property string sprite: tone === Theme.advertisement ? "Images/icons/video" : ""
    property string glyph
    property int textSize: Theme.textButton
    readonly property real iconRoom: sprite || glyph ? textSize * 1.6 + Theme.gapSmall : 0

    implicitWidth: Math.max(220, Math.ceil(caption.implicitWidth) + iconRoom + 2 * horizontalPadding)
    horizontalPadding: 24
    text: label?.text ?? Localization.language.text(key, number)

    background: Bevel {
        id: bevel

        tone: root.enabled ? root.tone : Theme.disabled
        down: root.down

        GameText {
            id: caption

            x: (parent.width - width + root.iconRoom) / 2
            width: root.availableWidth - root.iconRoom
            height: parent.height
            model: root.label
            key: root.key
            text: root.text
            size: root.textSize
            tint: bevel.tone.text
            outline: bevel.tone.textOutline
        }

        Item {
            x: (parent.width - caption.contentWidth - root.iconRoom) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: root.textSize * 1.6
            height: width

            Art {
                anchors.fill: parent
                sprite: root.sprite
                opacity: root.enabled ? 1 : 0.5
            }

            Glyph {
                anchors.centerIn: parent
                name: root.glyph
                size: root.textSize * 1.3
                color: bevel.tone.text
            }
        }
    }
}

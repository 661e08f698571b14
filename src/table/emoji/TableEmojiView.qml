// The emoji that are playing, and the emoji panel, of a `TableEmoji`. Its top left corner must be the
// canvas's.
import QtQuick

Item {
    id: root

    required property var model

    Repeater {
        model: root.model.player.playing

        PlayedEmojiView {
            required property var item

            model: item
        }
    }

    EmojiPanelView {
        model: root.model.player.EmojiPanel
    }
}

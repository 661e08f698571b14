// Shows a HapticCheckPanel. Only developers see it, so its texts are not translated.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Row {
    id: root

    required property var model

    View.of: model
    spacing: Theme.gap

    IconButton { model: root.model.ToggleButton; text: "Presets"; glyph: "vibration" }

    Grid {
        View.of: root.model.Panel
        columns: 5
        columnSpacing: Theme.gapSmall

        Repeater {
            model: root.model.presetNames

            GameTab {
                required property int index
                required property string modelData

                width: 200
                text: modelData
                selected: index === root.model.selected
                feedback.giveHapticVibration: false
                onClicked: root.model.Select(index)
            }
        }

        IconButton {
            model: root.model.PlayButton
            text: "Play"
            glyph: "play_arrow"
            tone: Theme.primary
            feedback.giveHapticVibration: false
        }
    }
}

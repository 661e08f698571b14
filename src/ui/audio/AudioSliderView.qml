// Shows an AudioSlider. Only developers see it, so its texts are not translated.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Row {
    id: root

    required property var model

    View.of: model
    spacing: Theme.gap

    Column {
        anchors.verticalCenter: parent.verticalCenter

        GameText { width: 200; model: root.model.NameText }
        GameText { width: 200; model: root.model.VolumeText; size: Theme.textSmall; tint: Theme.textMuted }
    }

    GameSlider { model: root.model.VolumeSlider; Accessible.name: root.model.VolumeText.text }
    IconButton { model: root.model.PlayButton; text: "Play"; glyph: "play_arrow"; tone: Theme.primary }
    IconButton { model: root.model.StopButton; text: "Stop"; glyph: "stop" }
}

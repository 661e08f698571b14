// The view of a `Slider`. `key` is its accessible name.
import QtQuick
import QtQuick.Templates as T
import Hearts.Platform
import Hearts.Ui

T.Slider {
    id: root

    required property var model
    property string key

    View.of: model
    implicitWidth: 340
    implicitHeight: Theme.touchTarget
    from: model.minimum
    to: model.maximum
    value: model.value
    enabled: model.interactable
    focusPolicy: Qt.NoFocus
    Accessible.name: Localization.language.text(key)
    onMoved: root.model.SlideTo(root.value)

    // Filled up to the middle of the knob.
    background: FillBar {
        y: (root.height - height) / 2
        height: 26
        value: (root.handle.x + root.handle.width / 2 - border.width) / (width - 2 * border.width)
    }

    handle: Bevel {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 58
        height: 60
        radius: 29
        lip: 4
        tone: root.enabled ? Theme.golden : Theme.disabled
        down: root.pressed
    }
}

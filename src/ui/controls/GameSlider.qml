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

    background: Rectangle {
        y: (root.height - height) / 2
        height: 26
        radius: height / 2
        color: Theme.feltDeep
        border.width: 3
        border.color: Theme.outline

        Rectangle {
            x: 3
            y: 3
            width: root.handle.x + root.handle.width / 2
            height: parent.height - 6
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.primary.light }
                GradientStop { position: 1; color: Theme.primary.base }
            }
        }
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

// The view of a `Toggle` or a `SlideToggleButton`. `key` is its accessible name.
import QtQuick
import Hearts.Ui

BaseButton {
    id: root

    implicitWidth: 128
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.checked: model.on
    onClicked: root.model.Flip?.()

    Rectangle {
        anchors.centerIn: parent
        width: 120
        height: 56
        radius: height / 2
        border.width: 3
        border.color: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0; color: root.model.on ? Theme.primary.base : Theme.night }
            GradientStop { position: 1; color: root.model.on ? Theme.primary.light : Theme.feltDeep }
        }

        Glyph {
            x: root.model.on ? 16 : parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            name: root.model.on ? "check" : "close"
            size: 32
            color: root.model.on ? Theme.text : Theme.textMuted
        }

        Bevel {
            x: root.model.on ? parent.width - width + 3 : -3
            anchors.verticalCenter: parent.verticalCenter
            width: 62
            height: 64
            radius: 31
            lip: 4
            tone: root.model.on ? Theme.golden : Theme.disabled

            Behavior on x {
                NumberAnimation { duration: Theme.quickMs; easing.type: Easing.OutQuad }
            }
        }
    }
}

// What every button of the game is underneath. It draws nothing, so anything can be put inside.
import QtQuick
import QtQuick.Templates as T
import Hearts.Platform
import Hearts.Ui

T.AbstractButton {
    id: root

    // The `Button` that hears the tap, or any other control, whose view then handles `clicked`.
    property var model: null
    // The caption, or for a button without one its accessible name.
    property string key
    // The click, the vibration and the squash of a tap, each of which can be switched off.
    readonly property alias feedback: feedback

    View.of: model
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    enabled: model?.interactable ?? true
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    text: Localization.language.text(key)
    Accessible.role: Accessible.Button
    Accessible.name: text
    containmentMask: squash
    onClicked: {
        feedback.PlayClickSound()
        root.model?.Click?.()
    }

    ClickSoundScript {
        id: feedback

        dontPlayClickSound: root.model?.dontPlayClickSound ?? false
        giveHapticVibration: root.model?.giveHapticVibration ?? true
    }

    BtnPuchuk {
        id: squash

        enabled: feedback.enablePuchuk
        pressed: root.down
    }
}

// The view of a scene's `SceneOverlays`: its dialogs, toasts and loading cover, above everything
// else in the scene.
import QtQuick
import Hearts.Ui

Item {
    id: root

    required property var model

    // A repeater needs its delegates to stay put, so each holds its floating view inside.
    Repeater {
        model: root.model.dialogs.MessagePanels

        Item {
            id: dialog

            required property var item

            DialogueBoxView { model: dialog.item }
        }
    }

    Repeater {
        model: root.model.toasts.toasts

        Item {
            id: toast

            required property var item

            ToastView { model: toast.item }
        }
    }

    LoadingPanelView {
        model: root.model.messages.LoadingPanelScript
    }
}

// The name editor of a `ProfilePanelScript`. It is one row high, to stay clear of the keyboard.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ui

Panel {
    id: root

    panel: model.NameEditPanel
    titleKey: "Your name"
    contentWidth: 800

    Row {
        spacing: Theme.gap

        GameTextField {
            width: root.contentWidth - done.width - Theme.gap
            model: root.model.UserNameInputField
            key: "Your name"
            onAccepted: root.model.NameEditDoneButton.Click()
            Component.onCompleted: {
                forceActiveFocus()
                selectAll()
            }
        }

        GameButton {
            id: done

            model: root.model.NameEditDoneButton
            key: "Done"
        }
    }
}

// The view of an `AvatarPanel`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Economy
import Hearts.Ui

Panel {
    id: root

    titleKey: "Choose your avatar"
    contentWidth: 1120

    Column {
        topPadding: Theme.gap
        spacing: Theme.gapLarge

        AvatarGridView {
            width: root.contentWidth
            model: root.model.AvatarGrid
        }

        GameButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            model: root.model.AvatarDoneButton
            key: "Done"
        }
    }
}

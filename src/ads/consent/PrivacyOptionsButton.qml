// The view of a `GoogleAdmobPrivacyPanelHandler`, which it takes as `handler`.
import QtQuick
import Hearts.Ui

GameButton {
    id: root

    required property var handler

    model: handler._privacyButton
    key: "Privacy Setting"
    sprite: "Images/icons/shield"
    tone: Theme.secondary
    textSize: Theme.textBody
}

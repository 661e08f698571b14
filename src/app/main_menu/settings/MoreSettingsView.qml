// The view of a `MoreSettingPanel`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ads
import Hearts.Ui

Panel {
    id: root

    titleKey: "More Settings"
    contentWidth: 680

    Column {
        spacing: Theme.gap

        GameText {
            width: parent.width
            bottomPadding: Theme.gap
            key: "You can change your choice about advertisements at any time."
            wrap: true
        }

        PrivacyOptionsButton {
            width: parent.width
            handler: root.model.PrivacyOptions
        }

        GameButton {
            width: parent.width
            model: root.model.PrivacyPolicyButton
            key: "Privacy Policy"
            glyph: "description"
            tone: Theme.wood
            textSize: Theme.textBody
        }
    }
}

// The view of a `LanguagePanel`.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ui

Panel {
    id: root

    titleKey: "Language"
    contentWidth: 680

    Column {
        spacing: Theme.gap

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "language"
            size: 96
            color: Theme.textAccent
        }

        GameText {
            width: parent.width
            key: "Choose the language of the game"
        }

        LanguagePicker {
            model: root.model.Languages
            columns: 2
            columnSpacing: Theme.gap
            buttonWidth: (root.contentWidth - columnSpacing) / 2
        }
    }
}

// The view of a `ChangeLanguageHandler`. Each language is named in its own words and font.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Grid {
    id: root

    required property var model
    property real buttonWidth: 190

    View.of: model
    columns: 4
    columnSpacing: Theme.gapSmall

    Repeater {
        model: root.model.localizationButtons

        GameTab {
            required property var item

            model: item
            width: root.buttonWidth
            text: item.nativeName
            fontFamily: item.font || Theme.font
            selected: item.isButtonSelected
        }
    }
}

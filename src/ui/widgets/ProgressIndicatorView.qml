// Shows a ProgressIndicator as a bar that reads "30 / 120", or "25%".
import QtQuick
import Hearts.Platform
import Hearts.Ui

FillBar {
    id: root

    required property var model
    property bool asPercent: false

    View.of: model
    value: model.fillAmount
    Accessible.role: Accessible.ProgressBar
    Accessible.name: reading.text

    GameText {
        id: reading

        anchors.fill: parent
        text: root.asPercent ? root.model.ProgressInPercentText.text
                             : root.model.CurrentValueText.text + " / " + root.model.TotalValueText.text
        size: Theme.textSmall
        outline: Theme.outline
    }
}

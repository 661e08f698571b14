// A scrolling list that makes only the rows in sight. Give each row the width `rowWidth`.
import QtQuick
import QtQuick.Templates as T
import Hearts.Ui

ListView {
    readonly property real rowWidth: width - Theme.gap

    spacing: Theme.gap
    clip: true
    T.ScrollIndicator.vertical: GameScrollBar {}
}

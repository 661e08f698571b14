// A scrolling list that makes only the rows in sight. Give each row the width `rowWidth`.
import QtQuick
import QtQuick.Templates as T
import Hearts.Ui

ListView {
    readonly property real rowWidth: width - Theme.gap

    // Rows beyond sight would be built a little at a time, and stand at the top of the list, over
    // its first row, until they are finished. Building each row as it comes into sight avoids that.
    cacheBuffer: 0
    spacing: Theme.gap
    clip: true
    T.ScrollIndicator.vertical: GameScrollBar {}
}

// A slim gold bar that shows where a list stands: `T.ScrollIndicator.vertical: GameScrollBar {}`.
import QtQuick
import QtQuick.Templates as T
import Hearts.Ui

T.ScrollIndicator {
    implicitWidth: 8
    implicitHeight: 8
    visible: size < 1
    minimumSize: 0.1

    background: Rectangle { radius: 4; color: Theme.well }
    contentItem: Rectangle { radius: 4; color: Theme.goldMid }
}

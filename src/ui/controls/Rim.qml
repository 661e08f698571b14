// A line around its parent. Drawn over a rounded gradient it also hides the ragged edge that the
// software renderer gives one.
import QtQuick
import Hearts.Ui

Rectangle {
    anchors.fill: parent
    radius: (parent as Rectangle)?.radius ?? 0
    color: "transparent"
    border.width: 3
    border.color: Theme.outline
}

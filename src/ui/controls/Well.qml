// A hollow in a panel, for lists, values and groups.
import QtQuick
import Hearts.Ui

Rectangle {
    radius: Theme.radius
    color: Theme.well
    border.width: 2
    border.color: Theme.hairline
}

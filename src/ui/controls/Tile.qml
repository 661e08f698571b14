// A raised card on a panel, for one row, offer or choice: felt, or cream when `light`. A
// `highlighted` one has a thick gold rim.
import QtQuick
import Hearts.Ui

Rectangle {
    id: root

    property bool light: false
    property bool highlighted: false

    radius: Theme.radius
    border.width: highlighted ? 4 : 1
    border.color: highlighted ? Theme.gold : light ? Theme.goldDark : Qt.lighter(Theme.felt, 1.35)
    gradient: Gradient {
        GradientStop { position: 0; color: root.light ? Theme.cream : Qt.lighter(Theme.felt, 1.18) }
        GradientStop { position: 1; color: root.light ? Theme.creamDark : Qt.darker(Theme.felt, 1.15) }
    }

    Rectangle {
        z: -1
        y: 6
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.shadow
    }

    Rim {
        border.width: root.border.width + 1
        border.color: root.border.color
    }
}

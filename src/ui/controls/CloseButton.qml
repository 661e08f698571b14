import QtQuick
import Hearts.Ui

IconButton {
    key: "Close"
    glyph: "close"
    tone: Theme.danger
    diameter: 74
}

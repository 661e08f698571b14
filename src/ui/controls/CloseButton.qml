// The round red cross that closes a panel or a dialog.
import QtQuick
import Hearts.Ui

IconButton {
    key: "Close"
    glyph: "close"
    tone: Theme.danger
    diameter: 74
}

// Scrolls what is put inside up and down. Give that the width `contentWidth`, which spares the bar.
import QtQuick
import QtQuick.Templates as T
import Hearts.Ui

Flickable {
    contentWidth: width - Theme.gap
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    clip: true
    T.ScrollIndicator.vertical: GameScrollBar {}
}

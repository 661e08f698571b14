// The view of a `PanelWithDotWeen`, without a frame. It covers the canvas wherever it is declared.
// Its one child is made only while the panel is open, and has the size of the canvas.
import QtQuick
import Hearts.Platform
import Hearts.Ui

FloatingItem {
    id: root

    required property var model
    // For a screen that has a panel rather than being one.
    property var panel: model
    default property Component content
    property color overlayColor: Theme.overlay
    // Its overlay, all but opaque, hides what lies beneath from the moment it has darkened fully
    // until the panel has closed.
    readonly property bool shades: panel.activeInHierarchy && panel.OverlayPanel.active
                                   && overlayColor.a >= 0.9
                                   && (panel.OverlayPanel.opacity >= 1 || panel.closing)

    z: Theme.layerPanels + panel.order
    width: Viewport.canvas.width
    height: Viewport.canvas.height
    visible: panel.activeInHierarchy

    data: [
        Rectangle {
            View.of: root.panel.OverlayPanel
            anchors.fill: parent
            color: root.overlayColor

            InputBlocker {
                onClicked: root.panel.OverlayPanel.Click()
            }
        },
        OnDemand {
            View.of: root.panel
            anchors.fill: parent
            active: root.panel.activeInHierarchy
            content: root.content
        },
        InputBlocker {
            visible: root.panel.closing && root.panel.OverlayPanel.active
        }
    ]
}

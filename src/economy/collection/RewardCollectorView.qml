// The `RewardCollectingScript` of a scene: its panel, and above that the overlay, the counters and
// the flying particles. It covers the canvas wherever it is declared.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

FloatingItem {
    id: root

    required property var model
    readonly property alias panelView: panel

    z: Theme.layerEffects + 1
    width: Viewport.canvas.width
    height: Viewport.canvas.height

    PanelView {
        id: panel

        model: root.model.RewardCollectingPanel
        z: Theme.layerEffects
        overlayColor: Theme.cover

        RewardPanelView {
            model: panel.model
        }
    }

    InputBlocker {
        View.of: root.model.OverlayPanel
    }

    SafeAreaContainer {
        FlightCounterView {
            model: root.model.XpDefaultReference
            slot: -1
        }

        FlightCounterView {
            model: root.model.CoinDefaultReference
            slot: 0
        }

        FlightCounterView {
            model: root.model.GemDefaultReference
            slot: 1
        }
    }

    Repeater {
        model: root.model.Movers

        FlightView {
            required property var item

            model: item
        }
    }
}

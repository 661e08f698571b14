// A `FlightCounter`: over the scene's own counter, or else in its slot at the top of the screen. It
// lingers for a moment after the last landing, so that the final sum can be read.
import QtQuick
import Hearts.Ui

CounterChip {
    id: root

    required property var model
    // Counted from the middle of the screen.
    required property int slot
    readonly property bool docked: model.dock.width > 0

    objectName: model.objectName
    counter: model
    opensShop: docked && model.dockOpensShop
    x: docked ? model.dock.x - parent.x : (parent.width - width) / 2 + slot * (width + Theme.gapLarge)
    y: docked ? model.dock.y - parent.y : Theme.gap
    width: docked ? model.dock.width : 224
    height: docked ? model.dock.height : Theme.touchTarget
    opacity: 0
    visible: opacity > 0

    states: State {
        name: "held"
        when: root.model.active

        PropertyChanges {
            root.opacity: 1
        }
    }
    transitions: Transition {
        from: "held"

        NumberAnimation {
            property: "opacity"
            duration: 700
            easing.type: Easing.InQuint
        }
    }
}

// Shows a ScrollSnapRect. The delegate declares `required property var item`, sets `View.of: item`
// and is anchored with `anchors.centerIn: parent`. A drag may begin on a card's button.
import QtQuick
import Hearts.Platform

MouseArea {
    id: root

    required property var model
    property alias delegate: cards.delegate
    readonly property real pointer: model.horizontal ? finger.x : finger.y

    View.of: model
    drag.target: finger
    drag.axis: model.horizontal ? Drag.XAxis : Drag.YAxis
    drag.filterChildren: true
    drag.smoothed: false
    drag.onActiveChanged: drag.active ? model.OnBeginDrag(pointer) : model.OnEndDrag(pointer)
    onPointerChanged: model.OnDrag(pointer)

    Item {
        id: finger
    }

    Item {
        x: root.model.horizontal ? root.model.position : 0
        y: root.model.horizontal ? 0 : root.model.position
        width: root.width
        height: root.height

        Repeater {
            id: cards

            model: root.model.Cards
        }
    }
}

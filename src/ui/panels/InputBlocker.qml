// Keeps touches and the wheel from whatever lies behind its parent.
import QtQuick

MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}

// Rays of light behind a reward, turning without end while `running`. Their pattern repeats every
// 30 degrees, so one turn of the animation looks endless. Set its size.
import QtQuick
import Hearts.Platform

Art {
    property alias running: turn.running

    rasterSize: Qt.size(512, 512)
    sprite: "Images/effects/rays"

    NumberAnimation on rotation {
        id: turn

        from: 0
        to: 30
        duration: 2400
        loops: Animation.Infinite
    }
}

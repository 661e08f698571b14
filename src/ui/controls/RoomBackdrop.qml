// The card room, filling its parent.
import QtQuick
import Hearts.Platform

Art {
    anchors.fill: parent
    rasterSize: Qt.size(Math.max(width, height * 16 / 9), Math.max(height, width * 9 / 16))
    fillMode: Image.PreserveAspectCrop
    // It is drawn pixel for pixel, so filtering would only cost time.
    smooth: false
    // Every scene change draws it, and it is the slowest picture to rasterise.
    kept: true
    sprite: "Images/brand/room"
}

// Rays of light that turn when they appear, and then come to rest. Set only its width.
import QtQuick
import Hearts.Platform

Art {
    height: width
    sprite: "Images/effects/rays"

    NumberAnimation on rotation { from: 0; to: 60; duration: 3000; easing.type: Easing.OutSine }
}

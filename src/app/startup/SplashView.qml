// The view of a `SplashController`: the logo in the card room. Its privacy panel is a view of
// its own.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    RoomBackdrop {}

    Art {
        anchors.centerIn: logo
        width: 860
        height: 860
        rasterSize: Qt.size(512, 512)
        model: root.model.animation.rays
    }

    Art {
        id: logo

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -70
        width: 800
        height: 350
        model: root.model.animation.logo
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.gapLarge
        spacing: Theme.gapLarge

        Art { width: 88; height: 88; model: root.model.animation.spade }
        Art { width: 88; height: 88; model: root.model.animation.heart }
        Art { width: 88; height: 88; model: root.model.animation.club }
        Art { width: 88; height: 88; model: root.model.animation.diamond }
    }
}

// A token on the felt that says what has already happened in this round.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    id: root

    required property var model
    property alias sprite: picture.sprite
    // The accessible name.
    property string key

    View.of: model
    width: 64
    height: 64
    radius: 32
    color: Theme.cream
    border.width: 3
    border.color: Theme.goldMid
    Accessible.role: Accessible.Indicator
    Accessible.name: Localization.language.text(key)

    PuchukEffect {}

    Art {
        id: picture

        anchors.fill: parent
        anchors.margins: 9
    }
}

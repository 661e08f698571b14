// The fade of the `SceneChanger`, which takes every touch while it covers the window.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Rectangle {
    required property var model

    View.of: model.FadingImage
    anchors.fill: parent
    color: Theme.fade

    InputBlocker {}
}

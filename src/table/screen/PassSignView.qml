// The view of a `PassAnimationHandler`.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    View.of: model
    implicitWidth: 420
    implicitHeight: 150

    PuchukEffect {}

    Art {
        View.of: root.model.PassArrow
        anchors.horizontalCenter: parent.horizontalCenter
        width: 100
        height: 100
        sprite: "Images/icons/pass_arrow"
    }

    GameText {
        anchors.bottom: parent.bottom
        width: root.width
        model: root.model.PassDirectionText
        size: Theme.textHeading
        tint: Theme.textAccent
        outline: Theme.feltDeep
    }
}

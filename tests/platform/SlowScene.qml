// The view of a `SlowScene`: a button behind rows that each take a while to make.
import QtQuick
import Hearts.Platform

Item {
    id: root

    required property var scene

    MouseArea {
        View.of: root.scene.PlayButton
        width: 200
        height: 100
    }

    Repeater {
        model: 40

        Item {
            Component.onCompleted: root.scene.Spend()
        }
    }
}

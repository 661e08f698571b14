// The view of a `LoadingPanel`. It covers the canvas wherever it is declared.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

FloatingItem {
    id: root

    required property var model

    z: Theme.layerLoading
    width: Viewport.canvas.width
    height: Viewport.canvas.height
    visible: model.activeInHierarchy

    OnDemand {
        View.of: root.model
        anchors.fill: parent
        active: root.model.activeInHierarchy

        Rectangle {
            color: Theme.cover

            InputBlocker {}

            Column {
                id: loading

                readonly property var animation: root.model.LoadingAnimationScript

                View.of: animation
                anchors.centerIn: parent
                spacing: Theme.gapLarge

                SuitRing {
                    anchors.horizontalCenter: parent.horizontalCenter
                    turn: loading.animation.LoadingImage.rotation
                }

                GameText {
                    width: 1000
                    model: root.model._loadingMessageText
                    size: Theme.textHeading

                    GameText {
                        x: (parent.width + parent.contentWidth) / 2
                        model: loading.animation._loadingDotText
                        size: Theme.textHeading
                    }
                }
            }

            Column {
                View.of: root.model._noInterentSection
                anchors.centerIn: parent
                width: 1000
                spacing: Theme.gap

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 200
                    model: root.model.NoInternetIcon
                }

                GameText {
                    width: parent.width
                    key: "No Internet Connection"
                    size: Theme.textTitle
                    tint: Theme.textAccent
                }

                GameText {
                    width: parent.width
                    bottomPadding: Theme.gapLarge
                    key: "Check your connection and try again."
                }

                GameButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    model: root.model._closeButton
                    key: "Close"
                    tone: Theme.secondary
                }
            }
        }
    }
}

// The screens of `AdServices`. Each covers the canvas, above everything that a scene can show.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ads
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    // The network draws the banner itself, in the middle of this.
    AdCover {
        shows: root.model.Manager.RecBannerPanel

        Rectangle {
            View.of: root.model.Manager.RecBannerPanel
            color: Theme.overlay

            InputBlocker {}

            CloseButton {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.gapLarge
                model: root.model.Manager.RecBannerPanelCloseButton
            }
        }
    }

    LoadingPanelView {
        z: Theme.layerOutsideServices - 1
        model: root.model.Manager.AdLoadingPanel
    }

    AdCover {
        shows: root.model.House.AdCard

        HouseCardView { model: root.model.House.AdCard }
    }

    AdCover {
        shows: root.model.Consent.ConsentPanel

        ConsentFormView { model: root.model.Consent.ConsentPanel }
    }
}

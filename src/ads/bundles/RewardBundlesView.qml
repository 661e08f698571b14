// The two screens of `IntAdRewardProgress`: above every scene, and below the advertisements.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ads
import Hearts.Ui

Item {
    id: root

    required property var model

    AdCover {
        z: Theme.layerOutsideServices - 3
        shows: root.model.MainContainer

        BundleProgressView { model: root.model }
    }

    AdCover {
        z: Theme.layerOutsideServices - 2
        shows: root.model.AdBreakCtrl

        AdBreakView { model: root.model.AdBreakCtrl }
    }
}

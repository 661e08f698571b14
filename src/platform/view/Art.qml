// A picture, rasterised for the size at which it is drawn. Give it a size, and either a `sprite` or
// the `Picture` component that it shows.
import QtQuick
import Hearts.Platform

Item {
    id: art

    property var model: null
    property string sprite: model?.source ?? ""
    // The box that it is rasterised to fit. Fix it where the size is animated or the item is scaled.
    property size rasterSize: Qt.size(width, height)
    // For a picture that is slow to rasterise and drawn at every scene change, such as a backdrop.
    property bool kept: false
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias asynchronous: image.asynchronous

    View.of: model

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: art.smooth
        source: Viewport.pictureUrl(art.sprite, art.rasterSize, Viewport.density, art.kept)
    }
}

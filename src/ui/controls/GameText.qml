// All text of the game. It shows a fixed `key`, a `Label` or `LocText` as `model`, or a bound `text`,
// in the current language's font. It shrinks to fit its width or, when it wraps, its height; a
// wrapping text without a height grows instead.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Text {
    id: root

    property var model: null
    property string key
    // Fills the placeholder of `key`.
    property string number
    property int size: Theme.textBody
    // The colour while the model has none of its own.
    property color tint: Theme.text
    property color outline: "transparent"
    property bool wrap: false

    View.of: model
    text: key ? Localization.language.text(key, number) : model?.text ?? ""
    textFormat: Text.PlainText
    color: model?.color?.valid ? model.color : tint
    style: outline.a > 0 ? Text.Outline : Text.Normal
    styleColor: outline
    font.family: Localization.language.font || Theme.font
    font.bold: true
    font.pixelSize: Localization.language.sizeOf(key || (model?.key ?? ""), size)
    // `Text.Fit` would squeeze a text without a height onto one line.
    fontSizeMode: wrap ? Text.VerticalFit : Text.HorizontalFit
    minimumPixelSize: 14
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

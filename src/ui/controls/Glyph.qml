// A small one-colour sign from the icon font, by its name there: "settings", "close", "volume_up".
import QtQuick
import Hearts.Ui

Text {
    property string name
    property int size: 40

    width: size
    height: size
    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.glyphFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}

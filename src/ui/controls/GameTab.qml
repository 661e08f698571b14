// One of a row of choices: raised and golden while `selected`, a hollow otherwise.
import QtQuick
import Hearts.Ui

BaseButton {
    id: root

    property bool selected: false
    property string fontFamily: Localization.language.font || Theme.font

    implicitWidth: 220
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Well {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        visible: !root.selected
    }

    Bevel {
        anchors.fill: parent
        anchors.topMargin: 5
        anchors.bottomMargin: 5
        visible: root.selected
        lip: 5
        tone: Theme.golden
    }

    GameText {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: root.selected ? Theme.gap - 5 : Theme.gap
        key: root.key
        text: root.text
        font.family: root.fontFamily
        tint: root.selected ? Theme.golden.text : Theme.textMuted
    }
}

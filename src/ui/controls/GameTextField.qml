// The view of an `InputField`. `key` is its hint and its accessible name.
import QtQuick
import QtQuick.Templates as T
import Hearts.Platform
import Hearts.Ui

T.TextField {
    id: root

    required property var model
    property string key

    View.of: model
    implicitWidth: 420
    implicitHeight: Theme.touchTarget
    leftPadding: Theme.gapLarge
    rightPadding: 72
    text: model.text
    enabled: model.interactable
    color: Theme.textOnLight
    selectionColor: Theme.gold
    selectedTextColor: Theme.textOnLight
    font.family: Localization.language.font || Theme.font
    font.bold: true
    font.pixelSize: Theme.textButton
    verticalAlignment: Text.AlignVCenter
    Accessible.name: Localization.language.text(key)
    onTextEdited: root.model.Edit(root.text)
    onAccepted: root.focus = false
    onActiveFocusChanged: if (!root.activeFocus) root.model.EndEdit()

    background: Rectangle {
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.creamDark }
            GradientStop { position: 0.4; color: Theme.cream }
        }

        Rim {
            anchors.margins: -1
            border.width: root.activeFocus ? 5 : 3
            border.color: root.activeFocus ? Theme.goldMid : Theme.outline
        }

        GameText {
            x: root.leftPadding
            width: parent.width - root.leftPadding - root.rightPadding
            height: parent.height
            visible: root.length === 0
            key: root.key
            tint: Theme.walnutLight
            horizontalAlignment: Text.AlignLeft
        }

        Glyph {
            x: parent.width - width - Theme.radius
            anchors.verticalCenter: parent.verticalCenter
            name: "edit"
            size: 36
            color: Theme.walnutLight
        }
    }
}

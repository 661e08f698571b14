// One lesson: its picture on the left, its words on the right, and the way to the others below.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    titleKey: "How to Play"
    contentWidth: 1120
    contentHeight: 520

    Item {
        Well {
            id: picture

            readonly property int count: root.model.figures.length
            readonly property real figureWidth: count === 1 ? 380 : count === 3 ? 150 : 124
            readonly property real step: Math.min(figureWidth + 14, (width - 36 - figureWidth) / Math.max(1, count - 1))

            width: 540
            height: 412

            Art {
                anchors.centerIn: parent
                width: 400
                height: 400
                sprite: "Images/effects/glow"
                opacity: 0.4
            }

            Repeater {
                model: root.model.figures

                Art {
                    id: figure

                    required property int index
                    required property var modelData
                    readonly property real place: index - (picture.count - 1) / 2

                    anchors.centerIn: picture
                    anchors.horizontalCenterOffset: place * picture.step
                    anchors.verticalCenterOffset: (modelData.raised ? -38 : 0) + 3 * place * place
                    width: picture.figureWidth
                    height: Math.min(340, width * 230 / 160)
                    sprite: modelData.sprite

                    GameText {
                        anchors.top: figure.bottom
                        width: figure.width
                        text: figure.modelData.note
                        size: Theme.textTitle
                        tint: Theme.textAccent
                        outline: Theme.outline
                    }

                    PuchukEffect { delay: 0.06 * figure.index }
                }
            }
        }

        Column {
            x: picture.width + Theme.gapLarge
            width: parent.width - x
            spacing: Theme.gapSmall

            GameText {
                width: parent.width
                height: 72
                horizontalAlignment: Text.AlignLeft
                model: root.model.LessonTitle
                size: Theme.textTitle
                tint: Theme.textAccent
                outline: Theme.outline
            }

            GameText {
                width: parent.width
                height: 330
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                model: root.model.LessonText
                size: Theme.textHeading
                wrap: true
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.gapLarge

            IconButton {
                model: root.model.PreviousLesson
                key: "Previous"
                glyph: "chevron_left"
                tone: Theme.primary
            }

            Repeater {
                model: root.model.pageCount

                Rectangle {
                    required property int index

                    y: (Theme.touchTarget - height) / 2
                    width: 16
                    height: 16
                    radius: 8
                    scale: index === root.model.page ? 1.6 : 1
                    color: index === root.model.page ? Theme.gold : Theme.sheen
                }
            }

            IconButton {
                model: root.model.NextLesson
                key: "Next"
                glyph: "chevron_right"
                tone: Theme.primary
            }
        }
    }
}

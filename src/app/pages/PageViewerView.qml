// The view of a `PageViewer`: a card for each section, scrolling when they do not all fit.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Platform
import Hearts.Ui

Panel {
    id: root

    panel: model.PagePanel
    titleKey: model.title
    contentWidth: 1020

    GameScrollView {
        id: page

        implicitHeight: Math.min(contentHeight, Viewport.canvas.height - 200)

        Column {
            width: page.contentWidth
            spacing: Theme.gap

            Repeater {
                model: root.model.sections

                Well {
                    id: section

                    required property var modelData

                    width: page.contentWidth
                    height: Math.max(words.height, icon.height) + 2 * Theme.gapLarge

                    Art {
                        id: icon

                        x: Theme.gapLarge
                        y: Theme.gapLarge
                        width: 96
                        height: 96
                        sprite: section.modelData.sprite
                    }

                    Column {
                        id: words

                        x: icon.width + 2 * Theme.gapLarge
                        y: Theme.gapLarge
                        width: section.width - x - Theme.gapLarge
                        spacing: Theme.gapSmall

                        GameText {
                            key: section.modelData.heading
                            size: Theme.textButton
                            tint: Theme.textAccent
                        }

                        GameText {
                            width: words.width
                            key: section.modelData.text
                            wrap: true
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }
    }
}

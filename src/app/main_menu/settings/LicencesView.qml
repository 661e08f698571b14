// The open-source work that the game is built with. Names and legal notices are not translated.
pragma ComponentBehavior: Bound
import QtQuick
import Hearts.Ui

Panel {
    id: root

    component Credit: Well {
        id: credit

        property string name
        property string purposeKey
        property string notice

        width: parent.width
        height: terms.y + terms.height + Theme.gap

        GameText {
            id: heading

            x: Theme.gapLarge
            y: Theme.gap
            text: credit.name
            size: Theme.textButton
            tint: Theme.textAccent
        }

        GameText {
            x: credit.width - width - Theme.gapLarge
            anchors.verticalCenter: heading.verticalCenter
            key: credit.purposeKey
            size: Theme.textSmall
            tint: Theme.textMuted
        }

        GameText {
            id: terms

            x: heading.x
            y: heading.y + heading.height + Theme.gapSmall
            width: credit.width - 2 * x
            text: credit.notice
            size: Theme.textLabel
            wrap: true
            horizontalAlignment: Text.AlignLeft
        }
    }

    titleKey: "Licences"
    contentWidth: 1100
    contentHeight: 530

    GameScrollView {
        id: page

        Column {
            width: page.contentWidth
            spacing: Theme.gap

            GameText {
                width: parent.width
                key: "This game is built with open-source software. Our thanks to its authors."
                wrap: true
            }

            Credit {
                name: "Qt"
                purposeKey: "Graphics, sound and input"
                notice: "© The Qt Company Ltd. and other contributors. Source code: code.qt.io\nGNU Lesser General Public License 3.0: gnu.org/licenses/lgpl-3.0"
            }

            Credit {
                name: "SQLite"
                purposeKey: "Saved progress"
                notice: "Dedicated to the public domain by its authors: sqlite.org/copyright.html"
            }

            Credit {
                name: "JSON for Modern C++ (nlohmann)"
                purposeKey: "Data files"
                notice: "© 2013–2022 Niels Lohmann\nMIT License: opensource.org/license/mit"
            }

            Credit {
                name: "Quicksand"
                purposeKey: "Typeface"
                notice: "© 2011 The Quicksand Project Authors\nSIL Open Font License 1.1: openfontlicense.org"
            }

            Credit {
                name: "Comfortaa"
                purposeKey: "Typeface"
                notice: "© 2008–2017 Johan Aakerlund\nSIL Open Font License 1.1: openfontlicense.org"
            }

            Credit {
                name: "Material Icons"
                purposeKey: "Icon font"
                notice: "© Google Inc.; font package © 2019–2023 Jossef Harush\nApache License 2.0: apache.org/licenses/LICENSE-2.0"
            }

            Credit {
                name: "Noto Color Emoji"
                purposeKey: "Emoji font"
                notice: "© 2013–2017 Google Inc.\nSIL Open Font License 1.1: openfontlicense.org"
            }
        }
    }
}

// The buttons that lead on from the end of a round or a game.
import QtQuick
import Hearts.Ui

Row {
    id: root

    required property var model

    GameButton { model: root.model.ContinueToNextRound; key: "Continue" }
    GameButton { model: root.model.continueGameButton; key: "Continue" }
    GameButton { model: root.model.GotoHomeButton; key: "Menu" }
}

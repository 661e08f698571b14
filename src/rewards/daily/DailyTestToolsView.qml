// The testing mode's read-outs and buttons, and the button that brings them back.
import QtQuick
import Hearts.Platform
import Hearts.Ui

Item {
    id: root

    required property var model

    IconButton {
        model: root.model.OpenTestDatePanelButton
        key: "Test date"
        glyph: "event"
    }

    Tile {
        View.of: root.model.TestDatePanel
        width: strip.width + 2 * Theme.gap
        height: strip.height

        InputBlocker {}

        Row {
            id: strip

            x: Theme.gap

            Column {
                GameText { model: root.model.CurrentTestDateText; size: Theme.textSmall }
                GameText { model: root.model.RewardClaimingDateText; size: Theme.textSmall }
                GameText { model: root.model.ConsecutiveClaimStreak; size: Theme.textSmall }
            }

            IconButton { model: root.model.IncreaseTestDateButton; key: "Next"; glyph: "skip_next" }
            IconButton { model: root.model.ResetToCurrentDateButton; key: "Current"; glyph: "today" }
            CloseButton { model: root.model.CloseTestDatePanelButton }
        }
    }
}

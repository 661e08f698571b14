/*
 * Checks how the ranks of one suit are written as marked-up text, with the played ones in grey and
 * placed as the style asks.
 */
#include "table/history/suit_row.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "hearts/card_text.h"
#include "support/printers.h"

namespace hearts {
namespace {

// The hearts, with each played rank in brackets.
QString RowOf(const SuitRowStyle& style) {
  // The king of spades is there to show that other suits leave the row alone.
  return style.GetUpdatedThrownCardsString(Suit::heart, CardsOf("5H AH KS QH"))
      .replace(QRegularExpression("<color='white'>([^<]*)</color>"), "\\1")
      .replace(QRegularExpression("<color='#808080'> ([^<]*)</color>"), " (\\1)");
}

TEST(SuitRow, PlayedRanksAreGreyAndGoWhereTheStyleSays) {
  EXPECT_EQ(RowOf({}), " K J 10 9 8 7 6 4 3 2 (A) (Q) (5)");
  EXPECT_EQ(RowOf({.ShowThrownCardsAtLast = false}), " (A) K (Q) J 10 9 8 7 6 (5) 4 3 2");
  EXPECT_EQ(RowOf({.DisplayInDescendingPowerValue = false}), " (A) 2 3 4 (5) 6 7 8 9 10 J (Q) K");
  // U+0336 strikes through the character before it, so each digit of the 10 needs its own.
  EXPECT_EQ(SuitRowStyle{.StrikeTheDisabledCharacter = true}.GetCardValue(10, /*disable=*/true),
            "<color='#808080'> \u03361\u03360\u0336</color>");
}

}  // namespace
}  // namespace hearts

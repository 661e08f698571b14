/*
 * Sends emoji across the table and checks their price, where they land and that the game goes on
 * afterwards, both in a fresh game and in a resumed one.
 */
#include <QLineF>

#include "economy/wallet/currency.h"
#include "journeys/table_journey.h"
#include "platform/view/viewport.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

class EmojiJourney : public TableJourney {
 protected:
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static QString SeatButton(int seat) { return QString("EmojiSendButton%1").arg(seat); }

  void OpenPanel(int seat) {
    TapWhenReady(SeatButton(seat));
    Wait(1.2);
  }
};

TEST_F(EmojiJourney, ATomatoFliesToEachSeatAndIsPaidForOnce) {
  SitDown();
  KeepHandAndPass();
  WaitFor(GamePhase::humanTurn);
  for (const int seat : {0, 1, 2, 3}) {
    SCOPED_TRACE(seat);
    const std::int64_t before = Coins();
    OpenPanel(seat);
    if (seat == 0) Picture("table_emoji_panel");
    // Noted before the first tap, because the panel begins to close with it. Two taps on the same
    // spot must cost 10 coins, not 20.
    const QPoint tomato = RectOf("Emoji_tomato").center().toPoint();
    // The second tap meets the panel while it closes.
    TapAt(tomato);
    TapAt(tomato);
    EXPECT_EQ(Coins(), before - 10);

    Wait(1);
    if (seat == 2) Picture("table_emoji_played");
    const QPointF landed = Table().emoji.player.playing.Items().back()->Offset();
    // RectOf gives window pixels and the emoji's offset is in unscaled units, so at a scale of 1.5
    // a pixel position of 300 becomes 200.
    const QPointF portrait = RectOf(SeatButton(seat)).center() / Viewport::Get().Scale();
    EXPECT_LT(QLineF(landed, portrait).length(), 40);
  }
  PlayLegalCard();
}

TEST_F(EmojiJourney, AResumedGameOffersEmojiAndGoesOnWhenTheirPanelCloses) {
  SitDown();
  KeepHandAndPass();
  PlayLegalCard();
  // The last language in the list, as the index counts from zero.
  LocalizationManager::ChangeLnTo(static_cast<int>(LocalizationManager::Languages().size()) - 1);
  KillAndResume();

  OpenPanel(1);
  Picture("table_emoji_panel_translated");
  EXPECT_TRUE(CanTap("Emoji_laugh"));
  Tap("_closeButton");
  Wait(1);
  EXPECT_FALSE(Sees("Emoji_laugh"));
  PlayLegalCard();
}

}  // namespace
}  // namespace hearts

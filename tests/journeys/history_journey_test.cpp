/*
 * Checks the panel of thrown cards at the table, whose views are limited by a stored count. The
 * first test lets the count run out until the lock appears, and the second refills it with an
 * advertisement. Both write the count straight into the preferences and compare it with what the
 * panel shows.
 */
#include <QRegularExpression>

#include "journeys/endgame_journey.h"

namespace hearts {
namespace {

class HistoryJourney : public EndgameJourney {
 protected:
  static int ViewsLeft() { return FeatureBudget::HistoryViews().Remaining(); }

  // The ranks of a suit that its row shows as still to be played.
  QString Unplayed(Suit suit) const {
    // The grey run has to come first in the pattern. Otherwise the general tag would match its
    // opening alone and leave the played ranks in the text.
    static const QRegularExpression kPlayedOrTag("<font color='#808080'>[^<]*|<[^>]*>");
    return TextOf(QString("HistoryRow%1").arg(static_cast<int>(suit)))
        .remove(kPlayedOrTag)
        .trimmed();
  }
};

TEST_F(HistoryJourney, AResumedRoundCostsOneViewAndTheLastViewBringsTheLock) {
  StartToMenu();
  Preferences::SetInt("thrown_card_history_view_available_count", 1);
  Resume(Endgame({{"KS 3C", "2S 2C", "3S 5C", "4S 6C"}}, {{20, 6, 0, 0}}, {{9, 4, 6, 7}}));
  EXPECT_TRUE(Sees("View Cards 1/10"));
  EXPECT_EQ(Unplayed(Suit::spade), "K 4 3 2");
  PlayLegalCard();
  EXPECT_EQ(Unplayed(Suit::spade), "4 3 2");

  // Killed with the last card in the air, which is replayed.
  Await("the last card", [] { return Engine().Deck.AllThrownCards.size() == kCardsInDeck; });
  EXPECT_EQ(ViewsLeft(), 0);
  // Set back to 1, so that a view charged for the replayed card would show as 0.
  Preferences::SetInt("thrown_card_history_view_available_count", 1);
  KillAndResume();
  WaitFor(GamePhase::betweenRounds);
  EXPECT_EQ(ViewsLeft(), 1);

  // Spends the last view by hand, so the next round begins with none.
  FeatureBudget::HistoryViews().Spend();
  TapWhenReady("ContinueToNextRound");
  KeepHandAndPass();
  WaitFor(GamePhase::humanTurn);
  EXPECT_TRUE(Sees("See thrown\n cards 10 times"));
  EXPECT_FALSE(Sees("HistoryRow0"));
}

TEST_F(HistoryJourney, AnAdvertisementRefillsTheViewsAndShowsWhatWasPlayedMeanwhile) {
  SitDown();
  Preferences::SetInt("thrown_card_history_view_available_count", 0);
  KeepHandAndPass();
  for (int trick = 0; trick < 3; ++trick) PlayLegalCard();
  WaitFor(GamePhase::humanTurn);
  Wait(1);
  Picture("history-locked");
  TapWhenReady("AdButtonToUnlockHistoryPanel");
  Wait(0.6);
  Picture("history-offer");

  Ads().mode = AdsMode::closesEarly;
  TapWhenReady("Watch");
  Wait(5);
  EXPECT_EQ(ViewsLeft(), 0);
  EXPECT_TRUE(Sees("LockPanel"));

  Ads().mode = AdsMode::fill;
  if (!Sees("Watch")) TapWhenReady("AdButtonToUnlockHistoryPanel");
  TapWhenReady("Watch");
  Await("the advertisement", [this] { return Sees("AdClose"); });
  Await("its end", [this] { return !Sees("AdClose"); });
  Wait(2);
  Picture("history");
  EXPECT_TRUE(Sees("View Cards 10/10"));
  // The two of clubs leads the first trick in Hearts, so it fell while the panel was locked.
  EXPECT_FALSE(Unplayed(Suit::clubs).contains('2'));
  PlayLegalCard();
}

}  // namespace
}  // namespace hearts

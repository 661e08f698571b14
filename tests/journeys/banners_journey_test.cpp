/*
 * Plays prepared last tricks and watches the banners over the table: the queen, broken hearts and
 * the moon, each at its moment and gone in time. The overlays that no game starts are called
 * directly and timed the same way.
 */
#include "journeys/endgame_journey.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

class BannersJourney : public EndgameJourney {};

TEST_F(BannersJourney, TheFirstHeartShakesTheTableAndTheQueenIsAnnounced) {
  StartToMenu();
  // The seat on the right has to give up the queen to the spade, and a heart to the club.
  SaveStateHearts state =
      Endgame({{"KS 3C", "QS 2H", "3S 5C", "4S 6C"}}, {{6, 6, 0, 0}}, {{9, 4, 6, 7}});
  // Both flags are cleared so that the 2H thrown later counts as the first heart.
  state.heartBroken = state.hasHeartBroken = false;
  Resume(state);
  Wait(0.5);
  EXPECT_TRUE(Sees("Your Turn To Throw Card"));
  PlayUntilSeen("Queen of Spades!");
  EXPECT_FALSE(Sees("Your Turn To Throw Card"));
  Wait(1);
  Picture("banner-queen");

  PlayUntilSeen("Hearts Broken!");
  EXPECT_FALSE(Sees("Queen of Spades!"));
  // With game time stopped, the shake must still start, settle back to no offset and let its
  // banner go, so these run on real time.
  Time::SetScale(0);
  EXPECT_TRUE(WaitUntil([] { return !Table().camera.Offset().isNull(); }, 1));
  Wait(0.5);
  Picture("banner-hearts");
  EXPECT_TRUE(Sees("ScreenCracked"));
  EXPECT_EQ(Table().camera.Offset(), QPointF());
  Wait(2.5);
  EXPECT_FALSE(Sees("Hearts Broken!"));
}

TEST_F(BannersJourney, TheMoonNamesItsShooterAndItsBoardEndsAPauseInTheMenu) {
  StartToMenu();
  Resume(MoonEndgame());
  PlayUntilSeen("Shot the Moon!");
  Wait(1.2);
  Picture("banner-moon");
  EXPECT_TRUE(Sees("You took every point: 26 for everyone else"));
  Table().settings.ShowSettingMenu(true);
  TapWhenReady("HomeButton");
  // The open menu holds game time at 0, yet the round must still reach its board, which closes the
  // menu.
  ASSERT_EQ(Time::Scale(), 0);
  WaitFor(GamePhase::betweenRounds);
  EXPECT_FALSE(Sees("HomeButton"));
  EXPECT_FALSE(Sees("MenuButton"));
}

TEST_F(BannersJourney, TheOverlaysThatNoGameStartsPlayWhenAsked) {
  SitDown();
  TableBanners& banners = Table().ui.Banners;
  Table().ui.ShowRoundCompletePanel(true);
  Wait(1.5);
  EXPECT_TRUE(Sees("Round Complete"));
  Wait(0.4);
  EXPECT_FALSE(Sees("Round Complete"));

  std::vector<int> arrivals;
  for (const Seat seat : kSeats) {
    banners.Bubbles.Place(seat, {200.0 + 250 * seat, 150}, {640, 360});
    banners.Bubbles.SetMessage(QString("Bid %1").arg(seat), seat, /*delayMessage=*/true);
  }
  Wait(0.6);
  EXPECT_TRUE(Sees("Bid 3"));
  banners.Bubbles.AnimateAllText([&](int count) { arrivals.push_back(count); });
  Wait(1.5);
  // Three bubbles are gathered and counted as they arrive, while the one of seat 0 stays in place.
  EXPECT_THAT(arrivals, testing::ElementsAre(1, 2, 3));
  EXPECT_TRUE(Sees("Bid 0"));
  EXPECT_FALSE(Sees("Bid 3"));

  banners.WinScreen.SetWinMessage("You Win!");
  banners.WinScreen.ShowWinAnimation(true);
  Wait(1);
  Picture("win-screen");
  Tap("_resultButton");
  EXPECT_FALSE(Sees("You Win!"));
}

}  // namespace
}  // namespace hearts

/*
 * Resumes saved games close to their end and checks the score board, the final places and the
 * payment of the prize. A prepared state goes through Resume, and skipping or playing on brings
 * the round to its score. The settlement tests compare the wallet before and after, also across a
 * quick way home and a restart.
 */
#include "hearts/scoring/owed_prize.h"
#include "journeys/endgame_journey.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class ScoresJourney : public EndgameJourney {
 protected:
  // The others end on 30, 40 and 51.
  void FinishWith(int ownTotal, int stake = kEndgameStake) {
    // The skipped round adds 20 to the player, so that much is taken off beforehand; it also lifts
    // the 45 to 51.
    SaveStateHearts state = SkippableEndgame({{ownTotal - 20, 45, 30, 40}});
    state.EntryFee = stake;
    Resume(state);
    TapWhenReady("_skipButton");
    WaitFor(GamePhase::gameOver);
  }

  void GoHome() {
    TapWhenReady("GotoHomeButton");
    Await("the menu", [this] { return SceneName() == OrvekConstants::SceneNames::MAIN_SCENE; });
  }
};

TEST_F(ScoresJourney, TheRoundIsWrittenInSeatBySeatBeforeTheGameGoesOn) {
  StartToMenu();
  SaveStateHearts state = SkippableEndgame({});
  state.gameRound = 7;
  // Six rounds for each seat, adding up to 22, 38, 44 and 49.
  state.scoreDataList = {{0, {0, 3, 13, 0, 5, 1}},
                         {1, {17, 0, 4, 8, 0, 9}},
                         {2, {5, 21, 0, 1, 15, 2}},
                         {3, {4, 2, 9, 17, 6, 11}}};
  Resume(state);
  TapWhenReady("_skipButton");
  Wait(1);
  EXPECT_THAT(TextsOf("TotalScore"), ElementsAre("22", "38", "44", "49"));
  EXPECT_EQ(TextOf("DummyScoreDisplayText"), "20");
  Wait(0.7);
  Picture("score-board-writing");
  // Seat 0 already has its points, 22 + 20 = 42, while seat 1 still waits for its 6.
  EXPECT_THAT(TextsOf("TotalScore"), ElementsAre("42", "38", "44", "49"));
  EXPECT_FALSE(Sees("ContinueToNextRound"));

  WaitFor(GamePhase::betweenRounds);
  Wait(1);
  Picture("score-board");
  EXPECT_THAT(TextsOf("TotalScore"), ElementsAre("42", "44", "44", "49"));
  EXPECT_EQ(Table().ui.WinnerPanel.Columns[1].ScoreTextInstances[6].Text(), "6");
  TapWhenReady("ContinueToNextRound");
  WaitFor(GamePhase::redealChoice);
  EXPECT_FALSE(Sees("TotalScore"));
}

TEST_F(ScoresJourney, LookingAtTheBoardPausesTheGameAndCannotStallTheEndOfARound) {
  StartToMenu();
  Resume(MoonEndgame());
  TapWhenReady("ScoreButton");
  Wait(1);
  Picture("score-board-viewed");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(TextsOf("TotalScore"), ElementsAre("9", "4", "6", "7"));
  TapWhenReady("continueGameButton");
  // The game runs at 1.2, so closing the board must not simply set the scale to 1.
  EXPECT_NEAR(Time::Scale(), 1.2, 1e-6);

  PlayUntilSeen("ShootTheMoonShown");
  Table().ui.ViewScoreBoard(true);
  WaitFor(GamePhase::betweenRounds);
  // The player stays at 9 and the others gain 26 each: 4, 6 and 7 become 30, 32 and 33.
  EXPECT_THAT(TextsOf("TotalScore"), ElementsAre("9", "30", "32", "33"));
  EXPECT_FALSE(Sees("continueGameButton"));
}

TEST_F(ScoresJourney, EachPlaceIsShownAndSettled) {
  struct Case {
    int total, stake;
    const char* place;
    int gain;
    QStringList coins;
  };
  const QStringList usual{"1,000", "0", "-500", "-500"};
  StartToMenu();
  // The lowest total wins. At a stake of 500 first place gains 1000, second breaks even, and third
  // and fourth lose 500 each.
  for (const Case& each :
       {Case{20, 500, "First place", 1000, usual}, Case{35, 500, "Second place", 0, usual},
        Case{45, 500, "Third place", -500, usual},
        Case{60, 0, "Fourth place", 0, {"--", "--", "--", "--"}}}) {
    SCOPED_TRACE(each.place);
    const std::int64_t before = Coins();
    FinishWith(each.total, each.stake);
    Wait(2.2);
    Picture(QString("results-") + QString(each.place).section(' ', 0, 0).toLower());
    EXPECT_EQ(TextOf("PlaceText"), each.place);
    EXPECT_EQ(TextsOf("TotalCoins"), each.coins);
    Wait(5);
    EXPECT_EQ(Coins(), before + each.gain);
    GoHome();
    // Checked again because going home must not settle a second time.
    EXPECT_EQ(Coins(), before + each.gain);
  }
}

TEST_F(ScoresJourney, ThePrizeIsPaidOnceAfterAQuickHomeOrAKillInMidFlight) {
  StartToMenu();
  const std::int64_t before = Coins();
  FinishWith(20);
  Wait(0.4);
  // Nothing has been paid yet, so leaving now must still bring in the full 1000.
  ASSERT_EQ(Coins(), before);
  Tap("GotoHomeButton");
  WaitForScene(OrvekConstants::SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), before + 1000);

  FinishWith(20);
  // Waits until part of the prize is credited, so that the restart falls in the middle and has to
  // pay just the rest.
  ASSERT_TRUE(WaitUntil([] { return OwedPrize::Amount() < 1000; }));
  ASSERT_GT(OwedPrize::Amount(), 0);
  Launch();
  WaitForScene(OrvekConstants::SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), before + 2000);
}

}  // namespace
}  // namespace hearts

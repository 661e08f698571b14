/*
 * Plays through achievements as a user meets them: a statistic reaches its goal, a pop-up and a
 * dot announce it, and a claim in the list pays the coins. The tests mostly tap and read what is
 * on the screen, and raise statistics directly where playing would take too long. A second
 * StartToMenu() within a test begins a new run, which shows whether claims and progress were
 * stored. One test also fetches a list of goals from a local server.
 */
#include "economy/profile/profile.h"
#include "journeys/endgame_journey.h"
#include "rewards/achievements/achievement_data_handler.h"
#include "rewards/achievements/achievement_screens.h"
#include "rewards/achievements/achievements.h"
#include "support/loopback_server.h"

namespace hearts {
namespace {

class AchievementsJourney : public EndgameJourney {
 protected:
  void AwaitPopUp(const QString& goal) {
    // Both must be in sight, since the goal's text can also stand in the achievements list.
    Await(goal, [&] { return Sees("AchievementNotification") && Sees(goal); });
    Wait(0.5);
  }

  static AchievementScreens& Screens() {
    // Looked up on each call, because a new run has screens of its own. The scene must already
    // hold them, as the result is used unchecked.
    return *Run::Current().Scenes().Find<AchievementScreens>();
  }

  void OpenAchievements() {
    TapWhenReady("AchievementOpenButton");
    Wait(1);
  }

  // Taps the claim button inside the row of that achievement, and gives the coins it brought.
  std::int64_t ClaimRow(const QString& achievement) {
    // Many rows have a button of the same name, so the right one is found by its place inside the
    // row's rectangle. If the row shows no claim button, nothing is tapped and the result is 0.
    const std::int64_t coins = Coins();
    const QRectF row = RectOf(achievement);
    for (const SeenItem& item : See()) {
      if (item.name == "BtnClaim" && row.contains(item.rect)) TapAt(item.rect.center().toPoint());
    }
    Wait(5);
    return Coins() - coins;
  }
};

TEST_F(AchievementsJourney, TheFirstGameAndAMoonAreAnnouncedAtTheTableAndClaimedInTheMenu) {
  StartToMenu();
  Journey::EnterTable(0);
  AwaitPopUp("Start your first game");
  Picture("achievement_at_the_deal");
  EXPECT_EQ(SceneName(), OrvekConstants::SceneNames::GAME_SCENE);

  SaveStateHearts lastRound = MoonEndgame();
  // A moon adds 26 to the others, and 30 + 26 = 56 passes the 50 that end the game, so the results
  // follow this round.
  lastRound.scoreDataList[1].roundScores.front() = 30;
  Resume(lastRound);
  PlayUntilSeen("ShootTheMoonShown");
  AwaitPopUp("Shoot the moon");
  Picture("achievement_at_the_table");
  AwaitPopUp("Win your first game");
  Picture("achievement_at_the_results");

  TapWhenReady("GotoHomeButton");
  WaitForScene(OrvekConstants::SceneNames::MAIN_SCENE);
  // Announcements still on show would get in the way of the taps that follow.
  ClearPopUps();
  EXPECT_TRUE(Screens().dot.NotificationDot.IsActive());
  OpenAchievements();
  EXPECT_EQ(ClaimRow("games_started_1"), 100);
}

TEST_F(AchievementsJourney, AClaimPaysWhatItsRowShows) {
  StartToMenu();
  OpenAchievements();
  Tap("AchievementCompletedOpenButton");
  Wait(1);
  EXPECT_TRUE(Sees("Play a game to earn your first trophy"));
  Picture("trophy_shelf_empty");
  TapWhenReady("_closeButton");
  TapWhenReady("BtnGo");
  Wait(1);
  EXPECT_FALSE(Screens().dot.NotificationDot.IsActive());

  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::shoot_the_moon, 1);
  Wait(1);
  EXPECT_TRUE(Sees("Shoot the moon"));
  EXPECT_TRUE(Screens().dot.NotificationDot.IsActive());
  Picture("achievement_unlocked");

  Wait(2);
  OpenAchievements();
  // The achievement just unlocked stands first in the list, so its rewards are read from row 0 and
  // compared with what the claim pays.
  const auto& row = Screens().PanelAchievement.ItemList[0];
  EXPECT_EQ(row.TxtCoinValue.Text(), "1,000");
  EXPECT_EQ(row.TxtGemValue.Text(), "2");
  EXPECT_EQ(row.TxtXpValue.Text(), "40");
  const std::int64_t coins = Coins();
  Tap("BtnClaim");
  Wait(0.5);
  Picture("achievement_claimed");
  Wait(5);
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::gem), 2);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 40);
  EXPECT_TRUE(Sees("Claimed"));
  EXPECT_FALSE(Screens().dot.NotificationDot.IsActive());

  // Starts again to see that the claim was stored and the achievement is not offered a second
  // time.
  StartToMenu();
  EXPECT_FALSE(Achievements::HasClaimable());
}

TEST_F(AchievementsJourney, TheServersGoalJoinsTheListAndKeepsItsProgressOverARestart) {
  LoopbackServer server;
  server.Serve("/list", {R"([{"achievementName": "games_won_2", "item": {"title": "Win 2 games",
      "identifier": "games_won_2", "detail": "Win 2 games"}, "rewards": [{"amount": 600,
      "itemIdentifier": "coin"}], "locked": true, "unlockCondition": {"identifier": "games_won",
      "valueToUnlock": 2}}])"});
  server.Serve("/config", {R"({"achievements": ")" + server.Url("/list").toUtf8() + R"("})"});
  // Set before the first start, because the app reads its configuration, and through it the list's
  // address, while starting.
  options.configuration.remoteConfigUrl = server.Url("/config");
  StartToMenu();
  // One win of the two needed, so the goal is under way when the list is downloaded again.
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::games_won, 1);
  Wait(3);

  StartToMenu();
  const auto downloads =
      std::ranges::count(server.requests, "/list", &LoopbackServer::Request::path);
  EXPECT_EQ(downloads, 2) << "one for each run";
  OpenAchievements();
  const auto rows = Screens().PanelAchievement.ItemList.Items();
  // Found by name, as the place of a served goal in the list is not fixed here.
  const auto served = std::ranges::find(rows, "games_won_2", &QObject::objectName);
  ASSERT_NE(served, rows.end());
  // The second download brings the goal as locked again, yet the win counted before the restart
  // must remain.
  EXPECT_EQ((*served)->TxtAchievedValue.Text(), "1");

  // The first win also completes the goal games_won_1, whose pop-up may still be showing.
  ClearPopUps();
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::games_won, 1);
  Wait(3);
  OpenAchievements();
  EXPECT_EQ(ClaimRow("games_won_2"), 600);
}

TEST_F(AchievementsJourney, TouchesPassThroughThePopUp) {
  StartToMenu();
  OpenAchievements();
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::games_won, 1);
  Wait(0.5);
  // Its top edge lies over the panel's overlay, which closes the panel.
  const QRectF popUp = RectOf("AchievementNotification");
  // Two pixels below the top edge is still inside the pop-up; if it took the touch, the panel
  // would stay open.
  TapAt(QPointF(popUp.center().x(), popUp.top() + 2).toPoint());
  Wait(0.5);
  EXPECT_FALSE(Screens().PanelAchievement.IsActive());
}

TEST_F(AchievementsJourney, AVeteranBrowsesBothListsInEveryLanguage) {
  StartToMenu();
  for (const char* kind : {"games_started", "games_won", "queen_of_spade", "hearts_broken",
                           "no_points", "consecutive_win", "shoot_the_moon", "games_lost"}) {
    // Sets each kind to 18 at once, which unlocks a long list without playing.
    Achievements::CheckIfAchievementMet(kind, 18);
  }
  for (const auto& entry : Achievements::GetAllAchievementsData()) {
    // The queen of spades goals are left unclaimed so that the list still has a claim button to
    // show, while the claimed ones fill the trophy shelf.
    if (entry->Counted() != "queen_of_spade") Achievements::Claim(entry, {}, {});
  }

  const auto languages = std::ssize(LocalizationManager::Languages());
  StartToMenu();
  for (int language = 0; language < languages; ++language) {
    LocalizationManager::ChangeLnTo(language);
    const QString suffix = QString::number(language);
    OpenAchievements();
    EXPECT_TRUE(CanTap("BtnClaim"));
    Picture("achievements_" + suffix);
    // Eight drags of half a screen move the list by up to four screens, enough to bring its last
    // goals into sight.
    for (int swipe = 0; swipe < 8; ++swipe) Drag("BtnGo", {0, -DefaultSize().height() / 2});
    Wait(2);
    EXPECT_TRUE(Sees("coins_lost_2000"));
    Picture("achievements_end_" + suffix);

    Tap("AchievementCompletedOpenButton");
    Wait(1);
    EXPECT_TRUE(Sees("games_won_1"));
    Picture("trophy_shelf_" + suffix);
    // Both panels are closed, the shelf first, because the next language opens the list from the
    // menu again.
    Screens().PanelCompletedAchievements.ClosePanelAchievement();
    Screens().PanelAchievement.ClosePanelAchievement();
    Wait(1);
  }
}

}  // namespace
}  // namespace hearts

/*
 * Drives the main menu from launch to table entry and checks the city list, the wallet, level-ups,
 * the rating prompt, remote configuration and the order of pop-ups. A test starts the app, changes
 * saved state through static classes such as Profile and Currency, and reads the outcome from the
 * live scene through Menu and List. Saved state outlives a further start within the same test,
 * which is how a returning player is imitated. Options such as the configuration address have to
 * be set before the start that is to use them.
 */
#include "ads/rating/game_rating_manager.h"
#include "app/scenes/main_menu_scene.h"
#include "economy/levels/level_stats.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/content/addressable_downloader.h"
#include "foundation/content/city_data.h"
#include "foundation/scenes/orvek_util.h"
#include "journeys/journey.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"
#include "rewards/achievements/achievements.h"
#include "support/published_content.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

class MenuJourney : public Journey, public PublishedContent {
 protected:
  // The cast is to a reference, so a call while another scene is current throws std::bad_cast
  // instead of returning null. The scene is looked up at each call, so that nothing is held across
  // a scene load.
  static MainMenuScene& Menu() {
    return dynamic_cast<MainMenuScene&>(*Run::Current().Scenes().CurrentScene());
  }
  static ScrollListHelper& List() { return Menu().cities.CitiesEntryScrollView; }
  static bool IsLocked(int index) { return List().Item(index).PanelLocked.IsActive(); }
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  // The free table and every packaged one, so that a table added to the list needs no change here.
  static int PackagedTableCount() {
    const auto list = Json::Parse<CitiesListScriptableObject>(
        Assets::Text("content/cities.json").value_or(QString()));
    // A list that cannot be parsed gives 0, which no menu with a card in it can match, so the
    // comparison fails instead of passing by chance.
    return list ? static_cast<int>(list->CitList.size()) + 1 : 0;
  }

  static void ReachLevel(int level) {
    // One point past what the level below requires: ReachLevel(9) stores GetRequiredXpForLevel(8)
    // + 1. The last level stays as it was, and that gap is what the next menu turns into level-up
    // rewards.
    Profile::SetPlayerStats(EPlayerStats::xp, LevelStats::GetRequiredXpForLevel(level - 1) + 1);
  }

  // As after a game.
  void ReturnToMenu() {
    OrvekUtil::LoadMainScene(GameActionsEnum::none);
    // When the menu is already current its name matches at once, so a frame runs first to let the
    // load request take effect.
    Frame();
    ASSERT_TRUE(WaitUntil([this] { return SceneName() == SceneNames::MAIN_SCENE; }));
    Wait(1);
  }

  // The first start provides a profile to write to, the second builds the menu from what was
  // written. Setting the last level to the same value leaves no level-up owed; a test that wants
  // one calls ReachLevel again with a higher number.
  void StartAsVeteran(int level) {
    StartToMenu();
    ReachLevel(level);
    OrvekConstants::SetLastLevel(level);
    StartToMenu();
  }

  void ServeConfig(const QByteArray& json) {
    server.Serve("/config", {json});
    options.configuration.remoteConfigUrl = server.Url("/config");
  }
};

TEST_F(MenuJourney, ANewPlayerIsWelcomedAndSitsDownAtTheFirstCity) {
  StartToMenuPopUps();
  Picture("menu_welcome");
  EXPECT_EQ(Coins(), 0);
  ClearPopUps();
  Wait(3);
  Picture("menu");
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(List().Cards.Count(), PackagedTableCount());
  EXPECT_EQ(List().GetNearestItem(), 1);
  // A next frame due in 0 seconds would mean that the loop redraws without pause. An empty value
  // counts as 1, so a loop with nothing scheduled passes too.
  EXPECT_GT(Run::Current().Loop().SecondsUntilNextFrame().value_or(1), 0) << "it never rests";

  Tap("City_0");
  Wait(1);
  EXPECT_EQ(SceneName(), SceneNames::MAIN_SCENE) << "a card at the side is only centred";
  EXPECT_EQ(List().GetNearestItem(), 0);
  // Starts from the card that the tap has just centred; pulling it left by half the window moves
  // the list forward, from card 0 to beyond card 1.
  Drag("City_0", {-DefaultSize().width() / 2, 0});
  Wait(3);
  EXPECT_GT(List().GetNearestItem(), 1);

  EnterTable(1);
  EXPECT_EQ(OrvekConstants::CoinsPerPoint(), 150);
  // Entering sets the stake but takes no coins yet.
  EXPECT_EQ(Coins(), 2000);
}

TEST_F(MenuJourney, TheWelcomePaysExactlyOnceAcrossKills) {
  // Three starts cover three moments: the welcome is shown but not collected, then cut off while
  // the coins are still being added, somewhere between 0 and 2000, and at last completed. The
  // third start has to bring the sum to 2000, neither leaving it partial nor paying it anew.
  StartToMenuPopUps();
  ASSERT_TRUE(Sees("RewardCollect"));

  StartToMenuPopUps();
  TapWhenReady("RewardCollect");
  ASSERT_TRUE(WaitUntil([] { return Coins() > 0; }));
  ASSERT_LT(Coins(), 2000);

  StartToMenu();
  EXPECT_EQ(Coins(), 2000);

  // With 150 spent, a repeated welcome would show in the balance as well as on screen.
  Currency::DecreaseCurrency(ECurrency::coin, 150);
  StartToMenuPopUps();
  EXPECT_FALSE(Sees("RewardCollect"));
  EXPECT_EQ(Coins(), 1850);
}

TEST_F(MenuJourney, AWalletThatWasAlreadyUsedGetsNoWelcome) {
  Launch();
  Currency::SetCurrencyValue(ECurrency::coin, 700);
  StartToMenuPopUps();
  EXPECT_FALSE(Sees("RewardCollect"));
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin, /*valueToDisplay=*/true), 700);
}

TEST_F(MenuJourney, LockedAndUnaffordableTablesSaySoAndLeadBackToAPlayableOne) {
  StartAsVeteran(9);
  CentreTable(5);
  Tap("City_5");
  Wait(0.5);
  Picture("menu_table_locked");
  EXPECT_TRUE(Sees("Play more games to reach level 15"));
  Tap("NeutralButton");
  Wait(2);
  // Level 9 opens table 4 but not table 5, so dismissing the message scrolls back by one.
  EXPECT_EQ(List().GetNearestItem(), 4);

  // Table 4 asks for 1500, so 1499 is the largest amount to be refused and 1500 the smallest to be
  // accepted. After the refusal the list falls back to table 3.
  Currency::SetCurrencyValue(ECurrency::coin, 1499);
  Tap("City_4");
  Wait(0.5);
  Picture("menu_low_coins");
  EXPECT_TRUE(Sees("Low Currency"));
  Tap("ClosePanelBtn");
  Wait(2);
  EXPECT_EQ(List().GetNearestItem(), 3);

  Currency::SetCurrencyValue(ECurrency::coin, 1500);
  EnterTable(4);
  EXPECT_EQ(OrvekConstants::CoinsPerPoint(), 1500);
  EXPECT_EQ(OrvekConstants::GemsPerGame(), 1);
}

TEST_F(MenuJourney, AfterALevelUpTheNewTablesUnlockInTurnAndOnlyOnce) {
  StartAsVeteran(8);
  ReachLevel(21);
  ReturnToMenu();
  ASSERT_TRUE(IsLocked(4) && IsLocked(5) && IsLocked(6));
  const auto locations = [] { return Profile::GetPlayerStats(EPlayerStats::new_location); };
  // One reward for each level gained, from 8 up to 21, so thirteen taps before the level-up panel
  // closes.
  for (int level = 8; level < 21; ++level) TapWhenReady("BtnCollect");
  ASSERT_TRUE(WaitUntil([] { return !Menu().menu.PanelLevelUp.LevelUpUi.IsOpen(); }));

  for (const int index : {4, 5, 6}) {
    // The counter stands at 2, 3 and 4 as tables 4, 5 and 6 take their turn. The lock is checked
    // about 1.15 seconds later, which leaves time for the unlocking to play.
    ASSERT_TRUE(WaitUntil([&] { return locations() == index - 2; }, 3));
    EXPECT_EQ(List().GetNearestItem(), index);
    Wait(0.4);
    if (index == 4) Picture("menu_unlocking");
    // A card does not answer while further unlocks are queued behind it; table 6 is the last and
    // already does.
    EXPECT_EQ(CanTap("City_" + QString::number(index)), index == 6);
    Wait(0.75);
    EXPECT_FALSE(IsLocked(index));
    EXPECT_TRUE(IsLocked(index + 1));
  }
  // Raising the event once more must not start the unlocks again, so the counter stays at 4.
  Menu().menu.ActionRatePanelDisplayed.Raise();
  Wait(10);
  EXPECT_EQ(locations(), 4);
}

TEST_F(MenuJourney, ARatingPromptDueAfterALevelUpHoldsTheUnlockUntilItIsAnswered) {
  StartAsVeteran(8);
  GameRatingManager::Instance().IncreaseGameWonCount();
  // Away takes seconds, so this is six minutes. It and the counted win come before the level-up,
  // so that the prompt is due on the return to the menu.
  Away(6 * 60);
  ReachLevel(9);
  ReturnToMenu();
  const auto locations = [] { return Profile::GetPlayerStats(EPlayerStats::new_location); };
  const std::int64_t before = locations();
  TapWhenReady("BtnCollect");
  ASSERT_TRUE(WaitUntil([this] { return CanTap("BtnNotNow"); }));
  // Longer than an unlock takes when nothing holds it, so a table that is still locked is waiting
  // for the answer.
  Wait(5);
  EXPECT_TRUE(IsLocked(4));
  EXPECT_EQ(locations(), before);

  Tap("BtnNotNow");
  ASSERT_TRUE(WaitUntil([&] { return locations() == before + 1; }, 5));
  Wait(1);
  EXPECT_FALSE(IsLocked(4));
}

TEST_F(MenuJourney, ALevelGainedInTheMenuIsStillOwedAfterEnteringATable) {
  StartToMenu();
  ReachLevel(2);
  EnterTable(0);
  EXPECT_EQ(OrvekConstants::CoinsPerPoint(), 0);
  // The last level must stay at 1 although the player has reached 2; if entering the table moved
  // it up, the next menu would find no level-up to reward.
  EXPECT_EQ(OrvekConstants::LastLevel(), 1);
}

TEST_F(MenuJourney, DownloadedTablesAreListedOnlyIfTheyArriveWithinASecond) {
  options.configuration.contentUrl = server.Url("/hearts");
  StartToMenu();
  PublishOslo();
  bool arrived = false;
  AddressableDownloader::GetInstance()->DownloadCities([&arrived] { arrived = true; });
  ASSERT_TRUE(WaitUntil([&] { return arrived; }));
  // The menu was built before Oslo was published, so the finished download leaves its list alone.
  EXPECT_EQ(List().Cards.Count(), PackagedTableCount());

  ReturnToMenu();
  ClearPopUps();
  // The free table and Oslo: downloaded cities take the place of the packaged ones instead of
  // joining them, which makes Oslo table 1.
  EXPECT_EQ(List().Cards.Count(), 2);
  EXPECT_TRUE(Sees("Oslo"));
  EXPECT_FALSE(Sees("Amsterdam"));
  EnterTable(1);
  EXPECT_EQ(OrvekConstants::CoinsPerPoint(), 150);
}

TEST_F(MenuJourney, TheShortestRemoteListDecidesHowManyTablesThereAre) {
  // Three fees but two levels leave two paid tables, and the free one makes three cards. Table 1
  // has the fee -5, which comes out as a stake of 0, table 2 has 70, and 90 goes unused.
  ServeConfig(R"({"game_location": {"entryFeeList": [-5, 70, 90], "minLevelForCity": [1, 1]}})");
  StartToMenu();
  ASSERT_EQ(List().Cards.Count(), 3);
  EXPECT_EQ(List().Item(1).Stake(), 0);
  EnterTable(2);
  EXPECT_EQ(OrvekConstants::CoinsPerPoint(), 70);
}

TEST_F(MenuJourney, ThePopUpChainCyclesThroughTheRemoteOrder) {
  const QString key = OrvekConstants::Key::KEY_LAST_POP_UP_VALUE;
  const auto shown = [] { return Menu().menu.achievements.PanelAchievement.IsOpen(); };
  ServeConfig(
      R"({"reward_popup_priority": {"priority_array": [9, 3, 8], "cycle_priority": true}})");
  Launch();
  Wait(0.5);
  Achievements::CheckIfAchievementMet("games_won", 1);
  StartToMenuPopUps();
  EXPECT_FALSE(shown()) << "the very first menu shows none";
  ClearPopUps();

  // The stored position is an index into the array 9, 3, 8. Index 1 holds the 3, which opens the
  // achievements panel; index 2 does not open it. After 2 the position returns to 1, passing over
  // the 9 at index 0.
  for (const int position : {1, 2, 1}) {
    ReturnToMenu();
    EXPECT_EQ(Preferences::GetInt(key), position);
    EXPECT_EQ(shown(), position == 1);
  }
  // A stored position outside the array must not break the chain.
  Preferences::SetInt(key, -7);
  ReturnToMenu();
  EXPECT_TRUE(shown());

  ServeConfig(R"({"reward_popup_priority": {"priority_array": [3], "per_session": true}})");
  // With per_session the first menu after a start shows the panel, and a return within the same
  // run does not.
  StartToMenuPopUps();
  EXPECT_TRUE(shown());
  ReturnToMenu();
  EXPECT_FALSE(shown());
}

TEST_F(MenuJourney, AVeteranSeesEveryTableOpenInEveryLanguage) {
  StartAsVeteran(95);
  Currency::IncreaseCurrency(ECurrency::coin, 1'250'000);
  Currency::IncreaseCurrency(ECurrency::gem, 48);
  for (int language = 0; language < std::ssize(LocalizationManager::Languages()); ++language) {
    LocalizationManager::ChangeLnTo(language);
    // Each language looks at another part of the list: table 12, then 9, then 6. The index stays
    // at 0 or above for up to five languages.
    CentreTable(12 - 3 * language);
    Picture("menu_veteran_" + QString::number(language));
    EXPECT_TRUE(Sees(Tr("Play")));
  }
  EXPECT_FALSE(IsLocked(12));
  EXPECT_TRUE(IsLocked(13));
}

}  // namespace
}  // namespace hearts

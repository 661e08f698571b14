/*
 * Checks that each level reached is paid once, whether the player collects it, skips the filling
 * bar, gets the compensation or is cut off by a new launch. PlayUpTo sets the experience and
 * remembers the purse, the next launch shows the rewards that are due, and Gained gives the
 * difference since then.
 */
#include "app/main_menu/main_scene_ui_manager.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards_data_as_per_level.h"
#include "economy/wallet/currency.h"
#include "foundation/state/orvek_constants.h"
#include "journeys/journey.h"

namespace hearts {
namespace {

class LevelUpJourney : public Journey {
 protected:
  // A player who has been welcomed, and has since reached `level`.
  void PlayUpTo(std::size_t level) {
    StartToMenu();
    // The table starts with level 2, so level 5 is element 3; a level below 2 would fall outside
    // it.
    Profile::SetPlayerStats(EPlayerStats::xp, Profile::GetXPForLevel()[level - 2]);
    _before = Wallet();
  }

  CoinsAndGems Gained() const {
    return {Wallet().coins - _before.coins, Wallet().gems - _before.gems};
  }

  void CountCompletions() {
    MainSceneUiManager::GetInstance()->ActionLevelUpComplete.Listen(_listening,
                                                                    [this] { ++completions; });
  }

  int completions = 0;

 private:
  static CoinsAndGems Wallet() {
    return {Currency::GetCurrencyValue(ECurrency::coin),
            Currency::GetCurrencyValue(ECurrency::gem)};
  }

  CoinsAndGems _before;
  Owner _listening;
};

TEST_F(LevelUpJourney, SeveralLevelsGiveOneScreenEachAndPayEachOnce) {
  PlayUpTo(6);
  // With 3 as the last level seen and experience for 6, levels 4, 5 and 6 are due.
  OrvekConstants::SetLastLevel(3);
  StartToMenuPopUps();
  CountCompletions();

  // Running totals, not single rewards: level 5 adds 240 coins and 2 gems to the 155 and 1 of
  // level 4.
  const std::map<int, CoinsAndGems> paidSoFar{{4, {155, 1}}, {5, {395, 3}}, {6, {765, 5}}};
  for (const auto& [level, paid] : paidSoFar) {
    EXPECT_EQ(completions, 0);
    Wait(0.8);
    if (level == 5) Picture("level_up_filling");
    Wait(1.5);
    if (level == 5) Picture("level_up");
    EXPECT_EQ(TextOf("newLevelText"), QString::number(level));
    EXPECT_FALSE(Sees("BtnSkip"));
    Tap("BtnCollect");
    ASSERT_TRUE(WaitUntil([this] { return Sees("XPSlider") || !Sees("LevelUpUi"); }));
    EXPECT_EQ(Gained(), paid);
  }
  EXPECT_EQ(completions, 1);

  StartToMenuPopUps();
  EXPECT_FALSE(Sees("LevelUpUi"));
  EXPECT_EQ(Gained(), paidSoFar.at(6));
}

TEST_F(LevelUpJourney, SkipWhileTheBarFillsPaysThatLevelAndEndsOnce) {
  // Set before the launch; without it the skip button does not show, as the test above checks.
  options.configuration.testMode = true;
  PlayUpTo(5);
  StartToMenuPopUps();
  TapWhenReady("BtnCollect");
  ASSERT_TRUE(WaitUntil([this] { return Sees("XPSlider"); }));
  CountCompletions();
  Wait(0.7);
  Tap("BtnSkip");
  Wait(8);
  // 70 for level 2 and 100 for level 3, whose bar was filling. Levels 4 and 5 add nothing,
  // although the last level moves on to 5.
  EXPECT_EQ(Gained(), (CoinsAndGems{70 + 100, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(OrvekConstants::LastLevel(), 5);
  EXPECT_FALSE(Sees("LevelUpUi"));
}

TEST_F(LevelUpJourney, TheCompensationPaysForEveryLevelOnce) {
  PlayUpTo(5);
  OrvekConstants::SetLevelUpRewardsCompensated(false);
  StartToMenuPopUps();
  EXPECT_EQ(TextOf("TxtMsg"), "Thank you for playing our game and reaching level 5");
  Picture("compensation");
  Tap("BtnCollect");
  Wait(6);
  EXPECT_FALSE(Sees("TxtMsg"));
  // The sum of levels 2 to 5: 70 + 100 + 155 + 240 coins.
  EXPECT_EQ(Gained(), (CoinsAndGems{565, 3}));

  StartToMenuPopUps();
  EXPECT_FALSE(Sees("PanelCompensationReward"));
  EXPECT_FALSE(Sees("LevelUpUi"));
  EXPECT_EQ(Gained(), (CoinsAndGems{565, 3}));
}

TEST_F(LevelUpJourney, AKillLosesNoLevelRewardAndPaysNoneTwice) {
  // The two assertions make sure that the new launch falls in the middle of the payment, with some
  // coins counted but not all.
  const auto killInMidFlight = [this](std::int64_t all) {
    TapWhenReady("BtnCollect");
    Wait(1.2);
    ASSERT_GT(Gained().coins, 0);
    ASSERT_LT(Gained().coins, all);
    StartToMenuPopUps();
  };
  PlayUpTo(2);
  StartToMenuPopUps();
  killInMidFlight(70);
  EXPECT_FALSE(Sees("LevelUpUi"));
  EXPECT_EQ(Gained(), (CoinsAndGems{70, 0}));

  for (const bool collected : {false, true}) {
    // Remembers the purse anew, so the second pass does not count what the first one paid.
    PlayUpTo(5);
    OrvekConstants::SetLevelUpRewardsCompensated(false);
    StartToMenuPopUps();
    ASSERT_TRUE(Sees("TxtMsg"));
    if (collected) {
      killInMidFlight(565);
    } else {
      StartToMenuPopUps();
    }
    EXPECT_FALSE(Sees("TxtMsg")) << collected;
    EXPECT_EQ(Gained(), (CoinsAndGems{565, 3})) << collected;
  }
}

}  // namespace
}  // namespace hearts

/*
 * Shows profile data in its views and reads back what they display: the shortened name and
 * experience bar of the player card, and the level-up screen. Values set before a view is added
 * are there after one frame.
 */
#include "economy/profile/profile_views.h"

#include "economy/level_up/level_up_ui_handler.h"
#include "economy/profile/profile.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using ProfileViews = RunTest;

TEST_F(ProfileViews, ALongNameIsCutAtItsFirstSpaceOrAtAWholeCharacter) {
  const auto& card = Add<PlayerCard>();
  Frame();
  // The limit is 16 UTF-16 units. A leading space is no place to cut, and a first space beyond the
  // limit does not help either. The card symbol takes units 16 and 17, so cutting at 16 would
  // split it, and the name ends after 15.
  const std::pair<QString, QString> cases[] = {
      {"Exactly 16 units", "Exactly 16 units"},
      {"Maria de los Angeles", "Maria"},
      {" Maria de los Angeles", " Maria de los An"},
      {"Wolfeschlegelsteinhausen Jr", "Wolfeschlegelste"},
      {"Fifteen_letters🂱", "Fifteen_letters"},
  };
  for (const auto& [name, shown] : cases) {
    Profile::SetPlayerName(name);
    EXPECT_EQ(card.PlayerName.Text(), shown);
  }
}

TEST_F(ProfileViews, TheBarShowsTheProgressInsideTheLevel) {
  // Level 2 runs from 100 to 400, so 250 is halfway. The 200 added later give 450, which is 50 of
  // the 500 that level 3 needs.
  Profile::SetPlayerStats(EPlayerStats::xp, 250);
  const auto& card = Add<PlayerCard>();
  Frame();
  EXPECT_EQ(card.PlayerExperience.FillAmount(), 0.5);

  Profile::IncreasePlayerStats(EPlayerStats::xp, 200);
  Wait(0.5);
  EXPECT_EQ(card.PlayerExperience.CurrentValueText.Text(), "50");
  EXPECT_EQ(card.PlayerExperience.TotalValueText.Text(), "500");
  EXPECT_EQ(card.PlayerLevel.ValueText.Text(), "3");
}

TEST_F(ProfileViews, TheLevelUpScreenHoldsAtBothEndsOfTheCurve) {
  // The stored baseline, not the experience, picks the levels shown: 50,000,000 reaches level 133,
  // yet the screen goes one level up from 102. A baseline of -3 counts as level 1.
  const std::pair<float, QString> cases[] = {{-3, "1 to 2: +100"}, {102, "102 to 103: +1199000"}};
  for (const auto& [baseline, shown] : cases) {
    Reinstall();
    Preferences::SetFloat("KeyLastLevel", baseline);
    Profile::SetPlayerStats(EPlayerStats::xp, 50'000'000);
    const auto& screen = Add<LevelUpUIHandler>();
    Frame();
    EXPECT_EQ(screen.lastLevelText.Text() + " to " + screen.newLevelText.Text() + ": " +
                  screen.XPPointsText.Text(),
              shown);
  }
}

}  // namespace
}  // namespace hearts

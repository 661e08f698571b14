/*
 * Opens the achievement screens over a store filled by hand and checks which rows they show, what
 * each row offers and what a claim pays. Most tests empty the store first, so that the packaged
 * entries do not mix with their own, then add entries and report progress before they open the
 * panel. The last one keeps the packaged entries and goes through them in every language.
 */
#include "rewards/achievements/achievement_screens.h"

#include "achievement_samples.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class AchievementScreensTest : public RunTest {
 protected:
  static void EmptyTheStore() {
    // Goes through a copy of the list, because removing an entry changes the store's own.
    for (const auto& entry : AchievementEntries(Achievements::GetAllAchievementsData())) {
      Achievements::RemoveAchievement(entry->Identifier());
    }
  }

  template <class T>
  static QStringList NamesIn(const ObjectList<T>& list) {
    QStringList names;
    for (const T* item : list.Items()) names.append(item->objectName());
    return names;
  }

  AchievementScreens& screens = Add<AchievementScreens>();
  // Refers into screens, so it must stay declared after it.
  AchievementPanelComponents& panel = screens.PanelAchievement;
};

TEST_F(AchievementScreensTest, UnlockedOnesComeFirstThenTheNextGoalOfEachKind) {
  EmptyTheStore();
  std::vector entries{SampleAchievement("lost3", "games_lost", 3),
                      SampleAchievement("moon2", "shoot_the_moon", 2),
                      SampleAchievement("aimless", "coin", 7)};
  // Without an unlock condition there is nothing to reach, and the entry appears in neither list
  // below.
  entries.back().unlockCondition.reset();
  // Added from the highest target down, so the rising order on the screen cannot come from the
  // order of adding.
  for (const int target : {25, 10, 5, 2, 1}) {
    entries.push_back(SampleAchievement("won" + QString::number(target), "games_won", target));
  }
  Achievements::AddNewAchievement(entries);
  Achievements::CheckIfAchievementMet("games_won", 5);
  Achievements::CheckIfAchievementMet("games_lost", 3);
  Achievements::Claim(AchievementNamed("won2"), {}, {});

  for (int opening = 0; opening < 2; ++opening) {
    panel.Open();
    // The unlocked rows come first, by target: 1, 3, 5. Then each kind shows its nearest goal, so
    // won10 hides won25. won2 has been claimed and appears only among the completed. The second
    // opening must not double the rows.
    EXPECT_THAT(NamesIn(panel.ItemList), ElementsAre("won1", "lost3", "won5", "moon2", "won10"));
    Wait(0.5);
    // 5 wins of 10.
    EXPECT_EQ(panel.ItemList[4].SliderProgress.Value(), 0.5);
    panel.ItemList[4].BtnGo.Click();
    Wait(0.5);
    EXPECT_FALSE(panel.IsActive());
  }
  screens.PanelCompletedAchievements.Open();
  EXPECT_THAT(NamesIn(screens.PanelCompletedAchievements.tiles),
              ElementsAre("won1", "won2", "lost3", "won5"));
}

TEST_F(AchievementScreensTest, ARowOffersAClaimOnlyWhenTheStoreWouldPayIt) {
  EmptyTheStore();
  AchievementData classic = SampleAchievement("classic", "games_won", 1);
  classic.unlockCondition->gameMode = "classic";
  Achievements::AddNewAchievement(std::vector{classic, SampleAchievement("any", "games_lost", 1)});
  // Reported without a mode, so the 4 wins are counted but do not unlock the entry for the classic
  // mode.
  Achievements::CheckIfAchievementMet("games_won", 4);
  Achievements::CheckIfAchievementMet("games_lost", 1);

  panel.Open();
  ASSERT_THAT(NamesIn(panel.ItemList), ElementsAre("any", "classic"));
  const AchievementDetailsItem& unlocked = panel.ItemList[0];
  const AchievementDetailsItem& otherMode = panel.ItemList[1];
  EXPECT_TRUE(unlocked.BtnClaim.IsActive());
  // Its target of 1 is long passed, yet the row goes by the lock and not by the count, and offers
  // the way to the game instead.
  EXPECT_FALSE(otherMode.BtnClaim.IsActive());
  EXPECT_TRUE(otherMode.BtnGo.IsActive());
  EXPECT_EQ(otherMode.TxtAchievedValue.Text(), "4");
}

TEST_F(AchievementScreensTest, AnEmptyStoreIsWaitedForAndALateListStillShows) {
  EmptyTheStore();
  panel.Open();
  Wait(6.5);
  // The panel gives up waiting somewhere between 6.5 and 7.5 seconds after it opened.
  EXPECT_TRUE(panel.LoadingPanelScript.IsActive());
  Wait(1);
  EXPECT_FALSE(panel.LoadingPanelScript.IsActive());
  EXPECT_TRUE(panel.NoDataInfoObject.IsActive());

  Achievements::AddNewAchievement(SampleAchievement("late", "coin", 1));
  Achievements::AddNewAchievement(SampleAchievement("later", "gem", 2));
  // The panel has stayed open: the new entries appear without another opening and replace the
  // message.
  EXPECT_THAT(NamesIn(panel.ItemList), ElementsAre("late", "later"));
  EXPECT_FALSE(panel.NoDataInfoObject.IsActive());
}

TEST_F(AchievementScreensTest, OnlyLinesWithAKnownItemArePaid) {
  Add<RewardCollectingScript>();
  AchievementData odd = SampleAchievement("odd", "coin", 1);
  // Of these lines the coins are to be paid. The checks below make sure that the xp line, which
  // has no item, and the negative gem line change nothing.
  odd.rewards = {{.amount = 12'345, .itemIdentifier = "coin"},
                 {.amount = 50, .itemIdentifier = "xp"},
                 {.amount = -3, .itemIdentifier = "gem"},
                 {.amount = 9, .itemIdentifier = "hat", .item = ItemData{.identifier = "hat"}}};
  Achievements::AddNewAchievement(odd);
  Achievements::CheckIfAchievementMet("coin", 1);
  const std::int64_t coins = Currency::GetCurrencyValue(ECurrency::coin);

  panel.Open();
  // The label is shortened, but the claim pays the full 12,345.
  EXPECT_EQ(panel.ItemList[0].TxtCoinValue.Text(), "12.34K");
  panel.ItemList[0].ClaimAchievement();
  // Comes before any time has passed, so it shows that a quick second claim pays nothing more.
  panel.ItemList[0].ClaimAchievement();
  Wait(5);
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), coins + 12'345);
  EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::gem), 0);
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 0);
}

TEST_F(AchievementScreensTest, EveryPackagedAchievementIsTranslatedPicturedAndPayable) {
  // With an empty store the loops below would pass without checking anything.
  ASSERT_FALSE(Achievements::GetAllAchievementsData().empty());
  auto& tile = Add<AchievementTile>();
  for (int language = 0; language < std::ssize(LocalizationManager::Languages()); ++language) {
    LocalizationManager::ChangeLnTo(language);
    for (const AchievementEntry& entry : Achievements::GetAllAchievementsData()) {
      // Names the entry in any failure below, as the checks themselves do not tell which one it
      // was.
      SCOPED_TRACE(entry->achievementName.toStdString());
      EXPECT_TRUE(LocalizationManager::GetCurrentLanguageText(entry->item->title));
      EXPECT_TRUE(LocalizationManager::GetCurrentLanguageText(entry->item->detail));
      tile.Describe(*entry);
      EXPECT_TRUE(Assets::HasPicture(tile.Icon.Source()));
      for (const RewardData& reward : *entry->rewards) EXPECT_TRUE(reward.item);
    }
  }
}

}  // namespace
}  // namespace hearts

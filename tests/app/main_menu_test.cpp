/*
 * Checks three separate rules of the menu: when an update is asked for, how the column of items is
 * fitted to the screen, and what a table played per point costs to enter.
 */
#include "app/main_menu/manage_the_items_on_screen.h"
#include "app/main_menu/orvek_offline_plugins_helper.h"
#include "foundation/state/orvek_constants.h"
#include "support/test_run.h"
#include "table/cities/game_entry_city_handler.h"

namespace hearts {
namespace {

using MainMenu = RunTest;
using testing::ElementsAre;

TEST_F(MainMenu, OnlyANewerBuildAsksForAnUpdate) {
  constexpr int kThis = Config::currentversion;
  auto& helper = Add<OrvekOfflinePluginsHelper>();
  const auto requirement = [&helper](int newest, int compulsory) {
    UpdateData data;
    data.currentVersion = newest;
    data.hardUpdateAt = compulsory;
    helper.SetUpdateData(data);
    return helper.GetUpdateRequirement();
  };
  EXPECT_EQ(requirement(kThis, kThis), EUpdateType::noUpgrade);
  EXPECT_EQ(requirement(kThis + 1, kThis), EUpdateType::lightUpgrade);
  // The compulsory version decides by itself, even when the newest version given is lower than
  // this build.
  EXPECT_EQ(requirement(0, kThis + 1), EUpdateType::hardUpgrade);
  // Empty data does not withdraw the compulsory update that was asked for before it.
  helper.SetUpdateData(std::nullopt);
  EXPECT_EQ(helper.GetUpdateRequirement(), EUpdateType::hardUpgrade);
}

TEST_F(MainMenu, TheColumnShrinksToMakeRoomForAWaitingDailyReward) {
  const auto fit = [](double height, bool daily) {
    return ManageTheItemsOnScreen::Fit({1000, height}, 100, {100, 280}, {200, 200}, {200, 100},
                                       daily);
  };
  EXPECT_THAT(fit(800, false).centres, ElementsAre(170, 360));
  EXPECT_EQ(fit(800, false).flexibleTop, 700);
  // The waiting reward takes 200 from the top at this height: 700 becomes 500.
  EXPECT_EQ(fit(800, true).flexibleTop, 500);

  EXPECT_EQ(fit(500, false).scale, 1);
  // At a height of 500 the column fits at full size until the reward needs its room; then it
  // shrinks to 0.8.
  EXPECT_DOUBLE_EQ(fit(500, true).scale, 0.8);
  EXPECT_DOUBLE_EQ(fit(500, true).flexibleTop, 414);
}

TEST_F(MainMenu, ATablePlayedPerPointAsksForEightyTimesItsStake) {
  const auto& list = Add<GameEntryCityHandler>(/*useCurrencyPerPoint=*/true).CitiesEntryScrollView;
  EXPECT_EQ(list.Item(2).Stake(), 25);
  // 25 a point times 80 is 2000.
  EXPECT_EQ(list.Item(2).EntryFee(), 2000);
  EXPECT_TRUE(list.Item(2).CoinPerPointSection.IsActive());
}

}  // namespace
}  // namespace hearts

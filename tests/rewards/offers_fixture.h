// The shop and the free rewards in a scene with no window, on remote values that a test may change.
#pragma once

#include <map>

#include "economy/collection/reward_collecting_script.h"
#include "economy/levels/level_stats.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards_data_handler.h"
#include "economy/wallet/currency.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "rewards/free_rewards/free_reward_screens.h"
#include "rewards/shop/shop_helper.h"
#include "rewards/shop/shop_open_and_ready_informer_button.h"
#include "support/test_run.h"

namespace hearts {

struct OffersScene : Scene {
  // Members are created in the order of declaration, so the collector is there before the offers
  // whose rewards GainFrom collects through it.
  RewardCollectingScript& collector = Add<RewardCollectingScript>();
  ShopOpenAndReadyInformerButton& shopButton = Add<ShopOpenAndReadyInformerButton>();
  ShopHelper& shop = Add<ShopHelper>();
  FreeRewardScreens& freeRewards = Add<FreeRewardScreens>();
};

class OffersTest : public RunTest {
 protected:
  void Launch() {
    Restart();
    std::vector<RemoteData> entries = RemoteConfigController::PackagedEntries();
    for (RemoteData& entry : entries) {
      // Only keys in the packaged list are replaced, so a test names just what it changes, and an
      // unknown key has no effect.
      if (remote.contains(entry.key)) entry.value = remote[entry.key];
    }
    Add<RewardsDataHandler>();
    Add<RemoteConfigHelper>(entries);
    Frame();
    // The remote values have had a frame before the scene loads. Each launch makes a new scene, so
    // references into the old one must not be kept.
    scene = &LoadScene<OffersScene>();
    Frame();
  }

  void LaunchAt(int day, QTime time) {
    // Ends the old run before the clock jumps, so that it never sees the new time. Launch then
    // restarts once more.
    Restart();
    clock.SetLocalNow(QDateTime({2025, 3, day}, time));
    Launch();
  }

  // What the wallet gains from `action`, once any reward that it puts up is collected.
  CoinsAndGems GainFrom(const Action& action) {
    const CoinsAndGems before = Wallet();
    action();
    // One second lets the reward appear and four let it reach the wallet. Tests near a deadline
    // must count these five seconds.
    Wait(1);
    scene->collector.RewardCollectingPanel.RewardCollect.Click();
    Wait(4);
    return {Wallet().coins - before.coins, Wallet().gems - before.gems};
  }

  static void ReachLevel(int level) {
    // One point below the mark is still counted as `level`.
    Profile::SetPlayerStats(EPlayerStats::xp, LevelStats::GetRequiredXpForLevel(level) - 1);
  }

  static void EndAdvertisement(bool earned) {
    AdsController::OnRewardAdsViewedSuccessfully().Raise(earned);
  }

  static CoinsAndGems Wallet() {
    return {Currency::GetCurrencyValue(ECurrency::coin),
            Currency::GetCurrencyValue(ECurrency::gem)};
  }

  std::map<QString, QString> remote;
  OffersScene* scene = nullptr;
};

}  // namespace hearts

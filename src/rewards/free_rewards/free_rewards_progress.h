// What is stored about the free rewards: how much of the chain is taken, and when it renews.
#pragma once

#include <QString>

#include "foundation/remote_config/records/reward_records.h"

namespace hearts {

struct FreeRewardsProgress {
  static constexpr auto KeyAdBtnsUsed = "key_ad_btns_used";
  static constexpr auto KeyFreeRewardUnlocked = "key_free_reward_unlocked";
  static constexpr auto KeyDateOnDestroy = "key_date_on_destroy";
  static constexpr auto KEY_FREE_REWARD_TIMER = "free_rewards_reset_timer";

  static bool IsFreeRewardUnlocked();
  static void TakeFreeReward();
  // Also the index of the next one.
  static int AdRewardsTaken();
  static void TakeAdReward();
  static void Renew();

  // Whether today is later than the saved date.
  static bool IsNewDay();
  static void SaveDate();
  static double SecondsToMidnight();
  // 0 once the chain is due to renew, which it does when its panel is next seen.
  static double SecondsToRenewal(const FreeRewardsData& data);
};

}  // namespace hearts

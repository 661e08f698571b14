/*
 * Sets up an advertisement button for the shop, with reward and interval read from the remote
 * configuration on each enabling. Its dot follows the count-down of the base class.
 */
#include "rewards/shop/shop_rewarded_ad_button.h"

#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/scenes/orvek_util.h"

namespace hearts {
namespace {

constexpr std::int64_t kCoinStep = 100;

}  // namespace

ShopRewardedAdButton::ShopRewardedAdButton() {
  UniquieId = "_shop";
  VideoAvailableShortMessage = TextKey("Watch Ad");
  // So that a tap during the wait explains it.
  ResponseUiOnlyOnClick = true;
}

void ShopRewardedAdButton::OnEnabled() {
  RewardedAdButton::OnEnabled();
  RefreshRewardData();
  const bool ready = !GetTimer().CanContinueFromSavedTimer();
  // RefreshRewardData has just set the interval. At 0 the dot shows even if an old saved wait
  // could still continue.
  ShowAvailability(ready || TimeIntervalBetweenAds == 0);
  ShowAdsAvailability(ready);
}

void ShopRewardedAdButton::OnStarted() {
  GetTimer().OnTimerIsUp.Listen(*this, [this] { ShowAvailability(true); });
  // A reset begins a new wait, which hides the dot unless the interval is 0 or less.
  GetTimer().OnReset.Listen(*this, [this] { ShowAvailability(TimeIntervalBetweenAds <= 0); });
  RewardedAdButton::OnStarted();
}

void ShopRewardedAdButton::RefreshRewardData() {
  const RemoteValues& remote = RemoteConfigHelper::Values();
  TimeIntervalBetweenAds = remote.ShopAdRewardInterval;
  const RewardData reward = remote.ShopAdReward.value_or(RewardData());
  const bool coins = reward.itemIdentifier == NameOf(ECurrency::coin);
  const auto amount =
      coins ? OrvekUtil::GetAdjustedReward(reward.amount, kCoinStep) : reward.amount;
  // Without a positive amount, the reward settings stay as they were.
  if (amount <= 0) return;

  UseCustomReward = true;
  RewardAmount = amount;
  // Whatever is not coins is paid as gems.
  RewardCurrency = coins ? ECurrency::coin : ECurrency::gem;
  SetGems(!coins);
}

}  // namespace hearts

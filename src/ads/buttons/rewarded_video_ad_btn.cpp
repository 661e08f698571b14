/*
 * Turns a tap on a slot into a claim. A free slot goes straight to the collection panel, while
 * another must first have its advertisement watched to the end. The slot keeps its locked,
 * collected and free flags apart, and ShowState derives the icons and the claim button from them
 * after each change.
 */
#include "ads/buttons/rewarded_video_ad_btn.h"

#include "economy/collection/reward_collecting_script.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/text/number_formatter.h"

namespace hearts {

void RewardedVideoAdBtn::OnCreated() {
  ClaimButton.OnClick.Listen(*this, [this] { ShowRewardedAd(); });
}

void RewardedVideoAdBtn::SetValues(int index, ECurrency currency, std::int64_t value,
                                   bool isAdFree) {
  _index = index;
  _currency = currency;
  _amount = value;
  _isAdFree = isAdFree;
  CurrencyImage.SetSource(Images::GetImage(CurrencyNames::GetCurrencyImageName(value, currency)));
  CurrencyAmountText.SetText(NumberFormatter::FormatNumberTo3Char(value));
  ShowState();
}

void RewardedVideoAdBtn::LockUnlockRewards(bool locked) {
  _isLocked = locked;
  LockedMask.SetActive(locked);
  UnlockedParticle.SetActive(!locked);
  AvailableIndicator.SetActive(!locked);
  ShowState();
}

void RewardedVideoAdBtn::CollectedReward(bool collected) {
  _isCollected = collected;
  CollectedMask.SetActive(collected);
  // The lock mask would otherwise stay over a slot that was locked when claimed. The locked flag
  // itself is kept, but a collected slot refuses taps anyway.
  if (collected) LockedMask.SetActive(false);
  ShowState();
}

void RewardedVideoAdBtn::ShowState() {
  AdImage.SetActive(!_isCollected && !_isAdFree);
  ImgFree.SetActive(!_isCollected && _isAdFree);
  CollectText.SetActive(!_isCollected);
  ClaimButton.SetInteractable(!_isCollected && !_isLocked);
}

void RewardedVideoAdBtn::ShowRewardedAd() {
  if (_isAdFree) {
    ShowClickToCollectPanel();
    return;
  }
  // The offer is opened before the advertisement is requested, so its result finds someone
  // waiting. OnDisabled withdraws it.
  _offer.Open([this] { ShowClickToCollectPanel(); },
              [] { PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward"); });
  if (AdsController* ads = AdsController::GetInstance()) ads->ShowRewardAds();
  AnalyticsData::ReportAnalyticsForFreeRewardsAdBtn(_index);
}

void RewardedVideoAdBtn::ShowClickToCollectPanel() {
  if (auto* collector = RewardCollectingScript::GetInstance()) {
    // Only a free slot uses the remote multiplier; the others pass 1, which leaves the amount
    // unchanged.
    const float multiplier =
        _isAdFree ? RemoteConfigHelper::Values().CollectMultiplierFreeRewards : 1;
    collector->ShowPanelToCollectCurrency(_amount, _currency, CurrencyImage.Source(),
                                          {*this, [this] { OnClaim.Raise(false); }},
                                          {.rewardMultiplierWithAd = multiplier});
  }
  // Locking at once prevents a second claim while the panel is open. OnClaim is raised with true
  // here and with false from the panel's callback.
  LockUnlockRewards(true);
  OnClaim.Raise(true);
}

}  // namespace hearts

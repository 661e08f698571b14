/*
 * Connects the two outcomes of an offer to the manager's shared result event, then asks the
 * manager for the advertisement.
 */
#include "ads/manager/rewarded_offer.h"

#include "foundation/reports/analytics_data.h"

namespace hearts {

void RewardedOffer::Show(const QString& source, Action onEarned, Action onFailed) {
  AnalyticsData::RewardedAdCalledFrom() = source;
  // Listening starts first, because the result can arrive inside `ShowRewardAds`. `onFailed` is
  // copied, as it is needed again below when there is no manager.
  Open(std::move(onEarned), onFailed);
  if (AdsController* ads = AdsController::GetInstance()) {
    ads->ShowRewardAds(rewardAdType, reloadIfNotLoaded);
  } else if (onFailed) {
    onFailed();
  }
}

void RewardedOffer::Open(Action onEarned, Action onFailed) {
  Withdraw();
  AdsController::OnRewardAdsViewedSuccessfully().Listen(
      _listening,
      [this, onEarned = std::move(onEarned), onFailed = std::move(onFailed)](bool earned) {
        // Withdrawn before the action runs, so an action that opens the offer anew keeps it open.
        if (earned) Withdraw();
        if (const Action& outcome = earned ? onEarned : onFailed) outcome();
      });
}

}  // namespace hearts

// A screen's offer of something in return for watching a rewarded advertisement. Keep one as a
// member; it stops listening when it is destroyed.
//
//   _offer.Show(AnalyticsData::FROM_SPIN_WHEEL, [this] { Spin(); }, [this] { Unlock(); });
//
// An offer whose advertisement fails stays open: the next reward that is earned, from whichever
// offer, completes it too. `Withdraw` ends that.
#pragma once

#include "ads/manager/ads_controller.h"

namespace hearts {

class RewardedOffer {
 public:
  // `source` is the suffix of the analytics events. `onEarned` runs at most once; `onFailed` runs
  // for every failed attempt while the offer is open, possibly inside this call.
  void Show(const QString& source, Action onEarned, Action onFailed = {});
  // Only listens: for an offer whose advertisement is asked for elsewhere.
  void Open(Action onEarned, Action onFailed = {});
  void Withdraw() { _listening.StopAll(); }
  bool IsOpen() const { return _listening.HasWork(); }

  RewardAdTypeEnum rewardAdType = RewardAdTypeEnum::Default;
  bool reloadIfNotLoaded = false;

 private:
  Owner _listening;
};

}  // namespace hearts

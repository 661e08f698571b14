// What the folders below `ads/` need of the advertisement manager and the rating prompt. Reach it
// through `Link<Advertising>::Get()`; without one, a caller skips its advertisement.
#pragma once

#include <QString>

#include "foundation/remote_config/records/ad_records.h"
#include "platform/core/event.h"
#include "platform/core/link.h"

namespace hearts {

// With `Default` the advertisement grants nothing by itself, and the asker acts on the result.
enum class RewardAdTypeEnum { Default, autoCoinReward, autoGemReward };

class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual bool IsTestMode() const = 0;
  virtual const AdNetworks& PreferredNetworks() const = 0;
  virtual bool ShouldAskForRating() = 0;

  // Whether the action's rule allows an interstitial now, and one is loaded.
  virtual bool CanShowAdsAtGameDiscard() = 0;
  virtual bool CanShowAdsAtNewGame() = 0;
  virtual bool CanShowAdsAtGameEnd() = 0;
  virtual bool IsAnyInterstitialAdsLoaded() = 0;
  virtual void LoadInterstitialAdsIfNotLoaded(bool forRoundComplete) = 0;
  virtual void ShowInterstitialAds(const QString& network, bool forRoundComplete) = 0;

  virtual void LoadRewardAdIfNotLoaded() = 0;
  // The outcome arrives through `OnRewardAdsViewedSuccessfully`.
  virtual void ShowRewardAds(RewardAdTypeEnum rewardAdType, bool reloadIfNotLoaded) = 0;

  virtual void HideBannerAd() = 0;
  // The next return to the foreground shows no app-open advertisement.
  virtual void RestrictAppOpenAdToShow() = 0;

  static Event<>& OnInterstitialAdOpened() { return PerRun<Results>().interstitialOpened; }
  // False when it failed to show.
  static Event<bool>& OnInterstitialAdClosed() { return PerRun<Results>().interstitialClosed; }
  // The end of every rewarded attempt, whoever asked: true when the reward was earned.
  static Event<bool>& OnRewardAdsViewedSuccessfully() { return PerRun<Results>().rewardedEnded; }

 private:
  struct Results {
    Event<> interstitialOpened;
    Event<bool> interstitialClosed;
    Event<bool> rewardedEnded;
  };
};

}  // namespace hearts

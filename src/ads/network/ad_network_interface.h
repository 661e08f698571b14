// The contract between the advertisement manager and the adapter of one advertising network. The
// last argument of every event is the network's name; a text before it is the reason of a failure.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

enum class AdNetworkTypeEnum { admob, is, applovin };

enum class AdTypeEnum {
  Intrestitial,
  Banner,
  RecBanner,
  Rewarded,
  NativeAd,
  AppOpen,
  IntrestitialForEachRound,
};

enum class GameBannerAdPosition {
  Top,
  Topright,
  Topleft,
  Middlecenter,
  Middleright,
  Middleleft,
  Bottom,
  Bottomright,
  Bottomleft,
};

// The name by which the remote rules prefer a network.
inline QString NameOf(AdNetworkTypeEnum type) {
  if (type == AdNetworkTypeEnum::is) return "is";
  return type == AdNetworkTypeEnum::applovin ? "applovin" : "admob";
}

class AdNetworkInterface : public Component {
 public:
  QString AdNetwork() const { return NameOf(adNetworkTypeEnum); }

  virtual void InitializeAd() = 0;

  virtual void ShowInterstitialAd() = 0;
  virtual bool IsInterstitialAdLoadedForRound() const = 0;
  virtual void ShowInterstitialAdForRound() = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void LoadInterstitialAdIfNotLoaded(bool forRoundComplete) = 0;

  virtual void ShowBannerAd(GameBannerAdPosition position, float bannerWidth) = 0;
  virtual void HideBannerAd() = 0;
  virtual bool IsBannerAdLoaded() const = 0;

  virtual void ShowRecBannerAd(GameBannerAdPosition position) = 0;
  virtual void HideRecBannerAd() = 0;
  virtual bool IsRecBannerAdLoaded() const = 0;

  virtual void ShowRewardAd() = 0;
  virtual bool IsRewardAdLoaded() const = 0;
  virtual void LoadRewardAdIfNotLoaded() = 0;

  virtual bool IsAppOpenAdLoaded() const = 0;
  // With none to show, the adapter replaces one that has expired.
  virtual void ShowAppOpenAds() = 0;

  AdNetworkTypeEnum adNetworkTypeEnum = AdNetworkTypeEnum::admob;

  Event<QString> OnInterstitialAdOpened;
  Event<QString> OnInterstitialAdClosed;
  Event<QString> OnInterstitialAdLoaded;
  Event<QString, QString> OnInterstitialAdShowFailed;
  // A request to show found nothing ready. A load that fails in the background is not reported.
  Event<QString, QString> OnInterstitialAdLoadFailed;

  Event<QString> OnBannerAdLoaded;
  Event<QString> OnBannerAdFailedToLoad;
  Event<bool, QString> OnBannerBeingShown;

  Event<QString> OnRecBannerAdLoaded;
  Event<QString> OnRecBannerAdFailedToLoad;
  Event<bool, QString> OnRecBannerBeingShown;

  Event<QString> OnRewardAdOpened;
  Event<QString> OnRewardAdClosed;
  Event<QString> OnRewardAdLoaded;
  Event<QString> OnRewardAdLoadFailed;
  // True when the reward is earned, false when the advertisement could not be presented.
  Event<bool, QString> OnRewardAdRewardSuccess;

  Event<QString> OnAppOpenAdOpened;
  Event<QString> OnAppOpenAdClosed;
  Event<QString, QString> OnAppOpenAdLoadFailed;
  Event<QString, QString> OnAppOpenShowFailed;
};

}  // namespace hearts

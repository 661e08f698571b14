// The adapter of the connected advertising service. It keeps one advertisement of each full-screen
// format loaded and reports every outcome; whether one may be shown is the manager's decision. It
// has no banners.
#pragma once

#include <QDateTime>
#include <optional>

#include "ads/network/ad_network_interface.h"
#include "ads/network/ad_slot.h"

namespace hearts {

class GoogleAdsController : public AdNetworkInterface {
  Q_OBJECT

 public:
  void InitializeAd() override;

  bool IsInterstitialAdLoaded() const override { return _interstitial.CanShow(); }
  bool IsInterstitialAdLoadedForRound() const override { return _roundInterstitial.CanShow(); }
  void ShowInterstitialAd() override { ShowInterstitial(_interstitial); }
  void ShowInterstitialAdForRound() override { ShowInterstitial(_roundInterstitial); }
  void LoadInterstitialAdIfNotLoaded(bool forRoundComplete) override;

  bool IsRewardAdLoaded() const override { return _rewarded.CanShow(); }
  void ShowRewardAd() override;
  void LoadRewardAdIfNotLoaded() override;

  bool IsAppOpenAdLoaded() const override;
  void ShowAppOpenAds() override;

  bool IsBannerAdLoaded() const override { return false; }
  void ShowBannerAd(GameBannerAdPosition, float) override {}
  void HideBannerAd() override {}
  bool IsRecBannerAdLoaded() const override { return false; }
  void ShowRecBannerAd(GameBannerAdPosition) override {}
  void HideRecBannerAd() override {}

 protected:
  void OnCreated() override;

 private:
  Task InitializeAdUnitAds();

  void RequestInterstitial(AdSlot& slot);
  void InterstitialLoaded(AdSlot& slot);
  void ShowInterstitial(AdSlot& slot);

  void ReloadRewardAds();
  void RewardAdLoaded();

  void LoadAppOpenAd();
  void DelayLoadAd();
  void AppOpenAdLoaded();

  void PauseGame();
  void ResumeGame();

  AdSlot _interstitial{"Interstitial ad", AdFormat::interstitial};
  AdSlot _roundInterstitial{"Interstitial ad for round", AdFormat::interstitial};
  AdSlot _rewarded{"Rewarded ad", AdFormat::rewarded};
  AdSlot _appOpen{"App open ad", AdFormat::appOpen};

  bool _initialized = false;
  // Until then a load is only noted, and the start-up routine makes it.
  bool _serviceReady = false;
  bool _interstitialAdRequested = false;
  bool _requestedToLoadRewardAd = false;
  std::optional<double> _lastForcedRewardLoadSeconds;
  QDateTime _expireTimeAppOpenAd;
  bool _isShowingAppOpenAd = false;
  // Set while an advertisement has paused the game.
  std::optional<double> _timeScale;
};

}  // namespace hearts

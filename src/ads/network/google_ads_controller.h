// The adapter of the connected advertising service. It keeps one advertisement of each full-screen
// format loaded and reports every outcome; whether one may be shown is the manager's decision. It
// has no banners.
#pragma once

#include <QDateTime>
#include <optional>

#include "ads/network/ad_network_interface.h"
#include "ads/network/ad_slot.h"

namespace hearts {

// Adapts one ad service to the common ad network interface through four slots: an ordinary
// interstitial, an interstitial for the end of a round, a rewarded and an app-open advertisement.
// Interstitial and rewarded availability is read straight from the slot, so a caller can ask again
// at any moment without starting a load. Both interstitial show calls hand their slot to one
// shared routine, while rewarded and app-open advertisements have routines of their own. Start-up
// progress, the app-open expiry time and the paused time scale belong to the controller, not to a
// slot.
class GoogleAdsController : public AdNetworkInterface {
  Q_OBJECT

 public:
  void InitializeAd() override;

  // The two interstitials are judged separately: an ordinary one that can be shown does not make
  // the one for the round available.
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

  // Callers can use the common interface without knowing which network is behind it: the banner
  // queries answer false and the calls have empty bodies.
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

  // Taking the slot by reference lets one body serve both _interstitial and _roundInterstitial, so
  // a change to these routines affects both.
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

  // The texts are set by member name, and C++ requires them to follow the order in which the
  // members are declared.
  AdSlot _interstitial{{.name = "Intrestitial",
                        .requesting = "--requesting interstitial ad id ",
                        .emptyId = "Interstitial ad id null or empty",
                        .busy = "Interstitial ad already requested so halting double request.",
                        .loaded = "Interstitial ad loaded ",
                        .failed = "Interstitial ad failed to load with error: "},
                       AdFormat::interstitial};
  AdSlot _roundInterstitial{
      {.name = "IntrestitialForEachRound",
       .requesting = "--requesting interstitial ad for round id ",
       .emptyId = "Interstitial ad id for round  null or empty",
       .busy = "Interstitial ad for round is in loading state. so halting double request.",
       .loaded = "Interstitial ad for round loaded",
       .failed = "Interstitial ad for round failed to load with error: "},
      AdFormat::interstitial};
  // No busy text is given here or for _appOpen, so that member keeps its default.
  AdSlot _rewarded{{.name = "Rewarded",
                    .requesting = "-- Requesting new reward ads.",
                    .emptyId = "Reward ad is empty. So aborting reward ads request",
                    .loaded = "Rewarded ad loaded.",
                    .failed = "rewarded ad failed to load with error: "},
                   AdFormat::rewarded};
  AdSlot _appOpen{{.name = "AppOpen",
                   .requesting = "$ Requesting App Open _ad. ",
                   .emptyId = "App open ad id is null or empty, so loading cancelled",
                   .loaded = "$ App Open _ad loaded. Please background the app and return.",
                   .failed = "App Open _ad failed to load So reload after 30 second."},
                  AdFormat::appOpen};

  bool _initialized = false;
  // Until then a load is only noted, and the start-up routine makes it.
  bool _serviceReady = false;
  bool _interstitialAdRequested = false;
  bool _requestedToLoadRewardAd = false;
  // Empty, not zero, while no time is recorded, so 0 seconds remains a real value.
  std::optional<double> _lastForcedRewardLoadSeconds;
  QDateTime _expireTimeAppOpenAd;
  bool _isShowingAppOpenAd = false;
  // Set while an advertisement has paused the game.
  std::optional<double> _timeScale;
};

}  // namespace hearts

// An advertising network that has nothing loaded and does nothing when asked. A test derives from
// it and overrides only what its case needs.
#pragma once

#include "ads/network/ad_network_interface.h"

namespace hearts {

class IdleAdNetwork : public AdNetworkInterface {
 public:
  void InitializeAd() override {}

  void ShowInterstitialAd() override {}
  bool IsInterstitialAdLoadedForRound() const override { return false; }
  void ShowInterstitialAdForRound() override {}
  bool IsInterstitialAdLoaded() const override { return false; }
  void LoadInterstitialAdIfNotLoaded(bool /*forRoundComplete*/) override {}

  void ShowBannerAd(GameBannerAdPosition /*position*/, float /*bannerWidth*/) override {}
  void HideBannerAd() override {}
  bool IsBannerAdLoaded() const override { return false; }

  void ShowRecBannerAd(GameBannerAdPosition /*position*/) override {}
  void HideRecBannerAd() override {}
  bool IsRecBannerAdLoaded() const override { return false; }

  void ShowRewardAd() override {}
  bool IsRewardAdLoaded() const override { return false; }
  void LoadRewardAdIfNotLoaded() override {}

  bool IsAppOpenAdLoaded() const override { return false; }
  void ShowAppOpenAds() override {}
};

}  // namespace hearts

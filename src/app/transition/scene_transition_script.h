// Runs the transition scene: an interstitial if one is wanted and loaded, then on to the
// destination.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

class Advertising;

class SceneTransitionScript : public Component {
  Q_OBJECT

 public:
  // How long the interstitial may take to open. Once open, it may stay for as long as it likes.
  static constexpr int TimeOutForAds = 5;
  static constexpr auto Key_wait_ads_close = "key_transition_wait_ads_close";

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void ShowInterstitial(Advertising& advertising);
  static void InterstitialAdOpened();
  static void ProceedToChangeScene();
};

}  // namespace hearts

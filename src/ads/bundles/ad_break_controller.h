// The short count-down that announces an interstitial and what it earns. It is active while it
// runs.
#pragma once

#include "ads/bundles/bundle_rewards.h"

namespace hearts {

class AdBreakController : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Label, TxtTimer)
  HEARTS_PART(BundleRewards, RewardContainer)
  // The share of the time that is left.
  HEARTS_PROPERTY(double, ringFill, RingFill, 1)

  void ShowAdBreakPanel(const std::vector<CurrencyData>& rewards, Action callback);
  void ShowTimer(Action callback);

  // Real seconds. These three read 3, 2, 1.
  double Duration = 2.9;
  // How many numbers a break of under 3 s counts through; a longer one counts seconds.
  double MinSteps = 2.9;
  int CountDownto = 1;

 private:
  void ShowTimeLeft(double seconds);
};

}  // namespace hearts

// Keeps the day's set of bundles and counts interstitials towards it. There are two: one for the
// interstitials that follow an ad break, in place of an app-open advertisement, and one for the
// rest.
#pragma once

#include <optional>

#include "ads/bundles/reward_bundle.h"
#include "platform/core/event.h"

namespace hearts {

class InterstitialRewardManager {
 public:
  // With `forceNew` the manager reads its set afresh.
  static InterstitialRewardManager& GetRewardManagerInterstitial(bool forceNew = false);
  static InterstitialRewardManager& GetRewardManagerAppOpen(bool forceNew = false);
  // From an ad break until its interstitial has failed or its progress panel has closed.
  static bool& PanelAdBreakShown();

  // Loaded at first need, and then kept for the run, even past midnight.
  RewardBundleSet& GetRewardBundleSet();
  // The first bundle that is still locked; null when there is none.
  RewardBundle* GetNextRewardBundle();
  RewardBundle* GetActiveRewardBundle() { return GetNextRewardBundle(); }
  void UpdateRewardBundleSet();
  void DiscardRewardBundleSet();

  Event<> ActionBundleUpdated;
  Event<RewardBundle> ActionRewardUnlocked;

 private:
  struct Both;

  InterstitialRewardManager(QString preferenceKey, QString remoteKey, bool countsAdBreaks);

  void GenerateRewardBundleSet();
  void GenerateNewBundleSet(int today);
  void InterstitialAdClosedHandler();

  QString _preferenceKey;
  QString _remoteKey;
  bool _countsAdBreaks;
  std::optional<RewardBundleSet> _set;
  Owner _listening;
};

}  // namespace hearts

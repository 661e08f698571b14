/*
 * Counts each closed interstitial towards the first locked bundle of the day's set, saves the
 * count, announces an unlocked bundle and hands the result to the progress panel. The set is
 * loaded or drawn when first asked for. Both managers hear the same closing event, and the shared
 * ad-break flag decides which of them counts it. A change to a bundle is stored by raising
 * ActionBundleUpdated, which the manager itself listens to.
 */
#include "ads/bundles/interstitial_reward_manager.h"

#include <QtDebug>

#include "ads/bundles/int_ad_reward_progress.h"
#include "ads/manager/ads_controller.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace hearts {

struct InterstitialRewardManager::Both {
  // In this order: a panel that closes at once ends the ad break, and the view that was counted
  // for the break must not then be counted as an ordinary one too.
  InterstitialRewardManager interstitial{"int_reward_bundle_set", "interstitial_ad_rewards_set",
                                         /*countsAdBreaks=*/false};
  InterstitialRewardManager appOpen{"app_open_reward_bundle_set", "app_open_ad_rewards_set",
                                    /*countsAdBreaks=*/true};
  bool panelAdBreakShown = false;
};

InterstitialRewardManager& InterstitialRewardManager::GetRewardManagerInterstitial(bool forceNew) {
  InterstitialRewardManager& manager = PerRun<Both>().interstitial;
  // Drops only the copy in memory, so the next GetRewardBundleSet reads the preferences again.
  // References and bundle pointers taken earlier are no longer valid.
  if (forceNew) manager._set.reset();
  return manager;
}

InterstitialRewardManager& InterstitialRewardManager::GetRewardManagerAppOpen(bool forceNew) {
  InterstitialRewardManager& manager = PerRun<Both>().appOpen;
  if (forceNew) manager._set.reset();
  return manager;
}

bool& InterstitialRewardManager::PanelAdBreakShown() { return PerRun<Both>().panelAdBreakShown; }

InterstitialRewardManager::InterstitialRewardManager(QString preferenceKey, QString remoteKey,
                                                     bool countsAdBreaks)
    : _preferenceKey(std::move(preferenceKey)),
      _remoteKey(std::move(remoteKey)),
      _countsAdBreaks(countsAdBreaks) {
  ActionBundleUpdated.Listen(_listening, [this] { UpdateRewardBundleSet(); });
  AdsController::ActionInterstitialAdClosePending().Listen(
      _listening, [this] { InterstitialAdClosedHandler(); });
}

RewardBundleSet& InterstitialRewardManager::GetRewardBundleSet() {
  if (!_set) GenerateRewardBundleSet();
  return *_set;
}

// Bundles are worked through in list order, and one with AdViewsToUnlock of 0 counts as unlocked
// from the start and is passed over.
RewardBundle* InterstitialRewardManager::GetNextRewardBundle() {
  for (RewardBundle& bundle : GetRewardBundleSet().RewardBundleList) {
    if (!bundle.IsRewardUnlocked()) return &bundle;
  }
  return nullptr;
}

void InterstitialRewardManager::UpdateRewardBundleSet() {
  if (_set) Preferences::SetString(_preferenceKey, Json::Text(*_set));
}

void InterstitialRewardManager::DiscardRewardBundleSet() {
  Preferences::DeleteKey(_preferenceKey);
  _set.reset();
}

void InterstitialRewardManager::GenerateRewardBundleSet() {
  const int today = Time::LocalNow().date().dayOfYear();
  _set = Json::Parse<RewardBundleSet>(Preferences::GetString(_preferenceKey));
  // A stored set from another day is replaced along with its view counts, so progress does not
  // carry over.
  if (!_set || _set->LastUpdatedDay != today) GenerateNewBundleSet(today);
}

void InterstitialRewardManager::GenerateNewBundleSet(int today) {
  // GetRewardBundleSet dereferences the set, so an empty one must stand here even when the remote
  // text is missing or unreadable. That empty set is not saved, which leaves a later run free to
  // try again.
  _set.emplace();
  const auto* config = RemoteConfigController::GetInstance();
  const QString text = config ? config->FetchValue(_remoteKey).value_or("") : "";
  qDebug().noquote() << "remote config json for interstitial reward: " + text;

  const auto collection = Json::Parse<RewardBundleSetCollection>(text);
  if (!collection || collection->RewardBundleSetList.empty()) return;
  const std::vector<RewardBundleSet>& sets = collection->RewardBundleSetList;
  _set = sets[Random::Play().Range(0, static_cast<int>(sets.size()))];
  // Overwrites any day that came with the remote text; without this the next start would draw
  // again and lose the day's progress.
  _set->LastUpdatedDay = today;
  UpdateRewardBundleSet();
}

void InterstitialRewardManager::InterstitialAdClosedHandler() {
  IntAdRewardProgress* panel = IntAdRewardProgress::GetInstance();
  // With the flag true only the manager built with countsAdBreaks passes, with it false only the
  // other, so one view is not counted twice.
  if (!panel || PanelAdBreakShown() != _countsAdBreaks) return;

  RewardBundle* bundle = GetActiveRewardBundle();
  if (!bundle) {
    // With nothing left to unlock, the panel is still called, because it is what lets the closed
    // result go out.
    panel->SetValues(0, 0, {}, /*rewardConfirmed=*/false, /*display=*/true);
    return;
  }
  {
    // The view and what it unlocks are stored together.
    const Preferences::Transaction together;
    // The count must rise before the event, whose listener writes the set. With AdViewsToUnlock at
    // 3, a count going from 2 to 3 announces the reward; the next view then goes to the following
    // bundle, so each unlock is announced once.
    ++bundle->_adViewCount;
    ActionBundleUpdated.Raise();
    if (bundle->IsRewardUnlocked()) ActionRewardUnlocked.Raise(*bundle);
  }
  panel->SetValues(bundle->AdViewsToUnlock, bundle->_adViewCount, bundle->RewardList,
                   bundle->RewardEveryTime, /*display=*/true);
}

}  // namespace hearts

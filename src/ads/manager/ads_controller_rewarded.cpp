// The manager's rewarded advertisements. Whatever the network does or fails to do, an attempt ends
// with exactly one result.
#include "ads/manager/ads_controller.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/wallet/currency.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/timers/task_time_out.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyLastResetTime = "last_time_reset_time";
constexpr auto kLateRewardTimeOut = "Key_wait_for_reward_ads_success_callback";
constexpr double kLateRewardSeconds = 1;
constexpr int kLongestWaitSeconds = 15;

QString NameOf(RewardAdTypeEnum type) {
  if (type == RewardAdTypeEnum::autoCoinReward) return "autoCoinReward";
  return type == RewardAdTypeEnum::autoGemReward ? "autoGemReward" : "default";
}

// The collector may have no instance at the moment; the amount then goes straight to the wallet,
// so the payment is made either way.
void PayAutomaticReward(ECurrency currency, int amount) {
  if (auto* collector = RewardCollectingScript::GetInstance()) {
    collector->CollectCurrency(amount, currency);
  } else {
    Currency::IncreaseCurrency(currency, amount);
  }
}

}  // namespace

// An attempt moves from idle to loading, opening and showing, and back to idle in
// `EndRewardAttempt`. If nothing is ready it stays in loading, and `RewardAdLoaded` calls this
// method again when an advertisement arrives.
void AdsController::ShowRewardAds(RewardAdTypeEnum rewardAdType, bool reloadIfNotLoaded) {
  RemoveRestrictionOnShowingAppOpenAd();
  // The timer of an earlier close must not end the attempt that starts now.
  TaskTimeOut::Cancel(kLateRewardTimeOut);
  // Cleared only when a new attempt begins. A repeated call during an attempt, such as the one
  // from `RewardAdLoaded`, keeps a reward that was already reported.
  if (_rewardStage == RewardStage::idle) _rewardAdWasSuccess = false;
  // Set before the internet test, because `EndRewardAttempt` raises no result from idle.
  _rewardStage = RewardStage::loading;
  _rewardAdTypeEnum = rewardAdType;

  if (!Device::Get().IsInternetReachable()) {
    CancelAdsLoadingPanelTimer();
    InformNoInternet();
    EndRewardAttempt(false);
    return;
  }

  ReportsLog::CrashLog("Reward ad showing of type : " + NameOf(rewardAdType));
  // The configured wait is kept between 0 and 15 seconds: 40 becomes 15, and -3 becomes 0.
  const int timeout = std::clamp(_rewardAdWaitLoadTimeout, 0, kLongestWaitSeconds);
  PrintLog::Log(QString("Waiting up to %1 s for a rewarded ad").arg(timeout));
  ShowLoadingPanel(timeout, AdTypeEnum::Rewarded);

  if (AdNetworkInterface* chosen =
          ChooseNetwork(&AdNetworkInterface::IsRewardAdLoaded, _adRules.adNetworks.rewardAd)) {
    // Changed before the network is called, so that a report made inside the call meets the right
    // stage. It also stops `RewardAdLoaded` from showing a second advertisement when another
    // network finishes loading.
    _rewardStage = RewardStage::opening;
    FullAdIsBeingShown();
    ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT);
    chosen->ShowRewardAd();
  } else if (reloadIfNotLoaded || LoadRewardAdsOnDemandOnly) {
    LoadRewardAdIfNotLoaded();
  }
}

// With `anyAd` false only the preferred network counts. If "admob" is preferred and just
// "applovin" is ready, the answer is true with `anyAd` and false without it. An empty preference
// matches no network name.
bool AdsController::IsRewardAdLoaded(bool anyAd) const {
  const QString& preferred = _adRules.adNetworks.rewardAd;
  const auto* chosen = ChooseNetwork(&AdNetworkInterface::IsRewardAdLoaded, preferred);
  return chosen && (anyAd || chosen->AdNetwork() == preferred);
}

void AdsController::LoadRewardAdIfNotLoaded() {
  for (AdNetworkInterface* network : _adNetworksInUse) network->LoadRewardAdIfNotLoaded();
}

bool AdsController::IsAwaitingRewardAd() const {
  return _rewardStage == RewardStage::loading || _rewardStage == RewardStage::opening;
}

void AdsController::ListenToRewardedAds(AdNetworkInterface& network) {
  network.OnRewardAdLoaded.Listen(*this, std::bind_front(&AdsController::RewardAdLoaded, this));
  // A failed load is only recorded. The attempt goes on, since another network or a later retry
  // can still deliver.
  network.OnRewardAdLoadFailed.Listen(*this, [](const QString& name) {
    PrintLog::Log("Reward ad failed to load: " + name);
    ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_FAILED, AnalyticsData::AD_NETWORK, name);
  });
  network.OnRewardAdOpened.Listen(*this, [this](const QString& name) {
    PrintLog::Log("Reward ads opened: " + name);
    // An opening that is reported after the attempt has ended leaves the stage idle and does not
    // revive it.
    if (IsAwaitingRewardAd()) _rewardStage = RewardStage::showing;
    HideLoadingPanel();
  });
  network.OnRewardAdRewardSuccess.Listen(
      *this, std::bind_front(&AdsController::RewardAdSuccessResult, this));
  network.OnRewardAdClosed.Listen(*this, std::bind_front(&AdsController::RewardAdClosed, this));
}

void AdsController::RewardAdLoaded(const QString& network) {
  PrintLog::Log("Reward ad loaded: " + network);
  const bool loaded = IsRewardAdLoaded();
  if (loaded && _rewardStage == RewardStage::loading) {
    // The waiting attempt is taken up again with its own type, and now finds a network that is
    // ready.
    ShowRewardAds(_rewardAdTypeEnum);
  } else {
    OnRewardAdsAvailableToView.Raise(loaded);
  }
}

void AdsController::RewardAdSuccessResult(bool success, const QString& network) {
  PrintLog::Log(QString("Reward ad watch successfullyWatched : %1 of adNetwork: %2")
                    .arg(success ? "True" : "False", network));
  ReportsLog::OnCrashLog().Raise("Reward ad closed: " + network);

  if (success) {
    // Success is only noted here and the stage stays as it is. The result goes out from
    // `RewardAdClosed`, once the advertisement has left the screen.
    _rewardAdWasSuccess = true;
    UpdateNextIntAdLoadTime();
    ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS, AnalyticsData::AD_NETWORK, network);
    IncreaseRewardAdsViewedCount();
    return;
  }

  ReportsLog::AnalyticsLog("REWARDED_AD_WATCH_FAILURE", AnalyticsData::AD_NETWORK, network);
  // The failure has been logged, but an attempt that already gave its result must not give
  // another.
  if (_rewardStage == RewardStage::idle) return;
  // `IsAwaitingRewardAd` is false from here on, while the stage is not yet idle, so
  // `EndRewardAttempt` still delivers the result.
  _rewardStage = RewardStage::showing;
  ResetFullAdsShowingFlag();
  HideLoadingPanel();
  EndRewardAttempt(false);
}

void AdsController::RewardAdClosed(const QString& network) {
  ReportsLog::CrashLog("Reward ad closed " + network);
  // Done even when no attempt is running, because the advertisement is gone from the screen in
  // either case.
  ResetFullAdsShowingFlag();
  if (_rewardStage == RewardStage::idle) return;
  _rewardStage = RewardStage::showing;
  HideLoadingPanel();

  if (_rewardAdWasSuccess) {
    CallRewardAdWatchSuccessActions();
    return;
  }
  // Some networks report the reward only after the close. Until then the screen stays covered, so
  // that the player cannot leave an offer that is about to be paid.
  AdLoadingPanel.ShowLoadingPanel(true, "Loading Ads");
  // The timer goes by its key, so a new attempt or the end of this one can cancel it. A reward
  // that arrives 0.4 seconds after the close only sets the flag; the check at 1 second finds it
  // and reports success.
  TaskTimeOut::NewTimeOut(*this, kLateRewardTimeOut, kLateRewardSeconds, {}, [this, network] {
    HideLoadingPanel();
    if (_rewardAdWasSuccess) {
      CallRewardAdWatchSuccessActions();
    } else {
      RewardAdSuccessResult(false, network);
    }
  });
}

void AdsController::CallRewardAdWatchSuccessActions() {
  // A listener of the result may start the next attempt.
  const RewardAdTypeEnum type = _rewardAdTypeEnum;
  OnRewardAdWatched().Raise();
  EndRewardAttempt(true);
  // The type is looked at after the result has gone out. The default type pays nothing here and
  // leaves the reward to whoever listens for the result.
  if (type == RewardAdTypeEnum::autoCoinReward) {
    PayAutomaticReward(ECurrency::coin, _adRules.rewardAdGivecoins);
  } else if (type == RewardAdTypeEnum::autoGemReward) {
    PayAutomaticReward(ECurrency::gem, _adRules.rewardAdGiveGems);
  }
  UpdateNextIntAdLoadTime();
}

// Every result passes through here. The stage turns idle in the same step that tests it, so a
// second call returns silently. The timer is cancelled before the event is raised, as a listener
// may start an attempt whose own timer must survive.
void AdsController::EndRewardAttempt(bool earned) {
  if (std::exchange(_rewardStage, RewardStage::idle) == RewardStage::idle) return;
  TaskTimeOut::Cancel(kLateRewardTimeOut);
  OnRewardAdsViewedSuccessfully().Raise(earned);
}

void AdsController::RefreshRewardAdsInformation() {
  const QDateTime now = Time::LocalNow();
  const QDateTime lastReset = DateAndTimeHelper::ToDate(Preferences::GetString(kKeyLastResetTime));
  // Calendar days are compared, not hours: a reset at 23:50 is followed by another at 00:10. If
  // the clock is set back, the count stays until the stored day has passed.
  if (lastReset.date() >= now.date()) return;

  // Holds both writes together, so the count is not cleared without its date being stored.
  const Preferences::Transaction together;
  Preferences::SetInt(OrvekConstants::Key::KEY_REWARD_ADS_VIEW_COUNT, 0);
  Preferences::SetString(kKeyLastResetTime, DateAndTimeHelper::ToText(now));
}

void AdsController::IncreaseRewardAdsViewedCount() {
  const QString& key = OrvekConstants::Key::KEY_REWARD_ADS_VIEW_COUNT;
  // At the largest integer the count stays where it is and does not wrap round to a negative
  // number.
  Preferences::SetInt(key, SaturatingAdd(Preferences::GetInt(key), 1));
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_SUCCESS);
  AnalyticsData::ReportAnalyticsForRewardAdSuccessFrom();
}

}  // namespace hearts

// The manager's interstitials: when each placement is allowed, and the way to its closed result.
#include "ads/manager/ads_controller.h"
#include "economy/profile/profile.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

// Ties an action to the rule that governs it. The entries are pointers to members, so a lookup
// reads the current `_adRules` and not a copy taken earlier. An action that is missing here has no
// rule, and `IsIntAdsIntervalUpForAction` lets it pass without limits.
constexpr std::pair<GameActionsEnum, AdPlacementRule AdPlacements::*> kPlacements[] = {
    {GameActionsEnum::game_start, &AdPlacements::int_ad_rule_game_start},
    {GameActionsEnum::game_exit, &AdPlacements::int_ad_rule_game_discard},
    {GameActionsEnum::end_game, &AdPlacements::int_ad_rule_game_end},
    {GameActionsEnum::new_game, &AdPlacements::int_ad_rule_new_game},
    {GameActionsEnum::app_open, &AdPlacements::app_open_ad_rule},
    {GameActionsEnum::next_round, &AdPlacements::int_ad_rule_next_round},
};

// Picks the stock to ask about. `IsInterstitialAdsLoaded` and `ShowInterstitialAds` both use it,
// so the question and the later choice of a network apply the same test.
auto LoadedTestOf(bool forRound) {
  return forRound ? &AdNetworkInterface::IsInterstitialAdLoadedForRound
                  : &AdNetworkInterface::IsInterstitialAdLoaded;
}

// Ends a request that never reached a network. The reason goes out first, then the closed result,
// so whoever waits for the close can go on.
void Refuse(const QString& reason) {
  AdsController::OnInterstitialAdFailedToLoad().Raise(reason);
  AdsController::OnInterstitialAdClosed().Raise(false);
}

}  // namespace

// The pointer leads into `_adRules`, so use it at once and do not keep it across a change of the
// rules. Null means the action has no rule.
const AdPlacementRule* AdsController::RuleFor(GameActionsEnum action) const {
  for (const auto& [placed, rule] : kPlacements) {
    if (placed == action) return &(_adRules.adPlacements.*rule);
  }
  return nullptr;
}

// The argument names the field of the rule that holds the wait, so one loop can serve different
// kinds of wait. A rule with 60 seconds, applied at 12:00:00, sets 12:01:00, whatever time was
// stored before.
void AdsController::PushBackPlacements(int AdPlacementRule::*seconds) {
  for (const auto& [action, rule] : kPlacements) {
    _nextAllowedTimes[action] = Time::LocalNow().addSecs(_adRules.adPlacements.*rule.*seconds);
  }
}

void AdsController::SetInitialNextIntAdsTime() {
  PushBackPlacements(&AdPlacementRule::min_session_duration);
  _intAdsInitialTimeSet = true;
}

// All conditions must hold together: with `game_played` at 5, a player who has started 4 games is
// refused even when the wait is over. An action without a stored time has no wait, and the stored
// second itself is still too early.
bool AdsController::IsIntAdsIntervalUpForAction(GameActionsEnum action) const {
  const AdPlacementRule* rule = RuleFor(action);
  if (!rule) return true;
  const auto nextAllowed = _nextAllowedTimes.find(action);
  return rule->show && Sessions::SessionCount() >= rule->min_session_count &&
         Profile::GetPlayerTotalStats(EPlayerStats::games_started) >= rule->game_played &&
         Profile::GetPlayerTotalStats(EPlayerStats::games_won) >= rule->game_won &&
         (nextAllowed == _nextAllowedTimes.end() || Time::LocalNow() > nextAllowed->second);
}

bool AdsController::CanShowAdsAt(GameActionsEnum action) {
  // Tested first, so that a refused action does not overwrite `LastGameAction`, which
  // `ShowInterstitialAds` reads to find the rule it has to apply.
  if (!IsIntAdsIntervalUpForAction(action)) return false;
  OrvekConstants::LastGameAction() = action;
  return IsInterstitialAdsLoaded(action == GameActionsEnum::next_round);
}

bool AdsController::CanShowAdsAtGameStart() {
  // `CanShowAdsAt` tests the same rule again. The early test keeps a refused start from changing
  // the network chosen for the transition.
  if (!IsIntAdsIntervalUpForAction(GameActionsEnum::game_start)) return false;
  OrvekConstants::AdNetworkToShowInTransition() = _adRules.adNetworks.start;
  return CanShowAdsAt(GameActionsEnum::game_start);
}

bool AdsController::IsInterstitialAdsLoaded(bool adForRound) {
  if (ChooseNetwork(LoadedTestOf(adForRound))) return true;
  // In on-demand mode the question itself starts a load, so a false answer now can become true at
  // a later call. `IsAnyInterstitialAdsLoaded` asks without that effect.
  if (LoadInterstitialAdsOnDemandOnly) LoadInterstitialAdsIfNotLoaded(adForRound);
  return false;
}

bool AdsController::IsAnyInterstitialAdsLoaded() {
  return ChooseNetwork(&AdNetworkInterface::IsInterstitialAdLoaded) != nullptr;
}

void AdsController::LoadInterstitialAdsIfNotLoaded(bool forRoundComplete) {
  if (!CanLoadInterstitialAd) {
    PrintLog::Warning("Interstitial ad is asked to not load from remote data. so halting loading");
    return;
  }
  // Every network in use is asked, not just the preferred one, so that a backup can be ready too.
  for (AdNetworkInterface* network : _adNetworksInUse) {
    network->LoadInterstitialAdIfNotLoaded(forRoundComplete);
  }
}

// Set `LastGameAction` before calling, since the waiting rule is looked up by it. Each early exit
// raises the closed result with false; once a network has been asked to show, the result comes
// through the listeners set in `ListenToInterstitials`.
void AdsController::ShowInterstitialAds(const QString& network, bool forRoundComplete) {
  RemoveRestrictionOnShowingAppOpenAd();
  // If the waits begin only here, a placement with a positive `min_session_duration` refuses this
  // very call below, because its allowed time has just been moved into the future.
  if (!_intAdsInitialTimeSet) SetInitialNextIntAdsTime();
  ReportsLog::AnalyticsLog("INTERSTITIAL_AD_CALLED");

  if (!_init) {
    // Initialization is started for later requests; this one is refused and not held back.
    Init();
    Refuse("ads is not initialized");
    return;
  }
  if (!IsIntAdsIntervalUpForAction(OrvekConstants::LastGameAction())) {
    Refuse("time interval for interstitial ad is not complete yet.");
    return;
  }
  AdNetworkInterface* chosen = ChooseNetwork(LoadedTestOf(forRoundComplete), network);
  if (!chosen) {
    // Starts loads for a later request. This one ends at once and does not wait for them.
    LoadInterstitialAdsIfNotLoaded(forRoundComplete);
    OnInterstitialAdClosed().Raise(false);
    return;
  }

  // A backup network is shown without this event and log line.
  if (chosen->AdNetwork() == network) {
    ReportsLog::AnalyticsLog("interstitial_ad_showing", "adnetwork", network);
    PrintLog::Log("Showing full page ads of : " + network);
  }
  // The flag and the panel come before the network's call, because an adapter may report a failure
  // inside it. The failure handler clears both, and setting them afterwards would leave the screen
  // covered.
  FullAdIsBeingShown();
  ShowLoadingPanel(TimeoutForInterstitialAd, AdTypeEnum::Intrestitial);
  if (forRoundComplete) {
    chosen->ShowInterstitialAdForRound();
  } else {
    chosen->ShowInterstitialAd();
  }
}

void AdsController::ShowInterstitialAd_NextRound() {
  ReportsLog::OnCrashLog().Raise("trying ad showing next round");
  // Has to precede `ShowInterstitialAds`, which would otherwise test the wait of whatever action
  // came before.
  OrvekConstants::LastGameAction() = GameActionsEnum::next_round;
  if (_adRules.adPlacements.int_ad_rule_next_round.show) {
    ShowInterstitialAds(_adRules.adNetworks.nextRound, true);
  } else {
    OnInterstitialAdFailedToLoad().Raise("ad is not set to show at game next round");
  }
}

void AdsController::ShowAdGameReplay() {
  ReportsLog::OnCrashLog().Raise("trying ad showing new game");
  OrvekConstants::LastGameAction() = GameActionsEnum::new_game;
  if (_adRules.adPlacements.int_ad_rule_new_game.show) {
    ShowInterstitialAds(_adRules.adNetworks.restart);
  } else {
    OnInterstitialAdFailedToLoad().Raise("ad is not set to show at new game");
  }
}

void AdsController::ListenToInterstitials(AdNetworkInterface& network) {
  network.OnInterstitialAdOpened.Listen(*this, [this](const QString& name) {
    PrintLog::Log("Interstitial ad open called from " + name);
    HideLoadingPanel();
    OnInterstitialAdOpened().Raise();
  });
  network.OnInterstitialAdClosed.Listen(
      *this, std::bind_front(&AdsController::InterstitialAdClosed, this));
  network.OnInterstitialAdLoadFailed.Listen(
      *this, [this](const QString& reason, const QString& name) {
        // Here the closed result goes out before the reason, the reverse of `Refuse`.
        InterstitialAdFailed();
        OnInterstitialAdFailedToLoad().Raise(reason);
        ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_FAILED_TO_LOAD,
                                 AnalyticsData::AD_NETWORK, name);
      });
  network.OnInterstitialAdShowFailed.Listen(
      *this, [this](const QString& reason, const QString& name) {
        InterstitialAdFailed();
        OnInterstitialAdFailedToShow().Raise(reason);
        ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_FAILED_TO_SHOW,
                                 AnalyticsData::AD_NETWORK, name);
      });
}

void AdsController::InterstitialAdClosed(const QString& network) {
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_CLOSED, AnalyticsData::AD_NETWORK,
                           network);
  // The flag and the panel are cleared before the events are raised, so listeners find the
  // advertisement already over.
  ResetFullAdsShowingFlag();
  HideLoadingPanel();
  UpdateNextIntAdLoadTime();
  // Only one of the two events is raised. With the reward in use and someone listening for it,
  // `OnInterstitialAdClosed` is not raised here.
  if (UseInterstitialAdReward() && ActionInterstitialAdClosePending().HasListeners()) {
    ActionInterstitialAdClosePending().Raise();
  } else {
    OnInterstitialAdClosed().Raise(true);
  }
}

// Unlike a normal close, a failure does not call `UpdateNextIntAdLoadTime`.
void AdsController::InterstitialAdFailed() {
  ResetFullAdsShowingFlag();
  HideLoadingPanel();
  OnInterstitialAdClosed().Raise(false);
}

}  // namespace hearts

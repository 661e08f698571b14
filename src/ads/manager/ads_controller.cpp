// The manager's start-up, its rules and its loading panel. Each format has a file of its own.
#include "ads/manager/ads_controller.h"

#include "ads/manager/app_focus_informer.h"
#include "ads/rating/game_rating_manager.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/timers/task_time_out.h"
#include "platform/core/link.h"
#include "platform/core/time.h"
#include "platform/services/consent_service.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

constexpr auto kFullAdTimeOut = "full_ad_is_being_shown";
constexpr auto kLoadingPanelTimeOut = "ad_loading_timeOut_interstitial";
constexpr double kSecondsBetweenNetworks = 3;
constexpr double kFullAdAfterglowSeconds = 3;

// The static accessors below hand out references into this record, so that listeners can subscribe
// without having the manager at hand.
struct AdEvents {
  Event<QString> interstitialFailedToLoad;
  Event<QString> interstitialFailedToShow;
  Event<> interstitialClosePending;
  bool useInterstitialReward = false;
  Event<> rewardWatched;
};

// A rule that the remote values lack stays as it is, be it the default or one from an earlier
// update.
void ReplaceIfPresent(auto& rule, const auto& remote) {
  if (remote) rule = *remote;
}

}  // namespace

int AdRules::GetCurrencyForAdReward(ECurrency currency) const {
  if (AdsController* ads = AdsController::GetInstance()) ads->CurrencyType = currency;
  // Any currency other than gem is paid the coin amount. By default that is 10 for gem and 200 for
  // the rest.
  return currency == ECurrency::gem ? rewardAdGiveGems : rewardAdGivecoins;
}

Event<QString>& AdsController::OnInterstitialAdFailedToLoad() {
  return PerRun<AdEvents>().interstitialFailedToLoad;
}

Event<QString>& AdsController::OnInterstitialAdFailedToShow() {
  return PerRun<AdEvents>().interstitialFailedToShow;
}

Event<>& AdsController::ActionInterstitialAdClosePending() {
  return PerRun<AdEvents>().interstitialClosePending;
}

bool& AdsController::UseInterstitialAdReward() { return PerRun<AdEvents>().useInterstitialReward; }

Event<>& AdsController::OnRewardAdWatched() { return PerRun<AdEvents>().rewardWatched; }

void AdsController::OnCreated() {
  Link<Advertising>::Connect(*this, *this);
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, [this] { RemoteDataFetched(); });
  RecBannerPanelCloseButton.OnClick.Listen(*this, [this] {
    HideRecBannerAd();
    CloseRecBannerPanel();
  });
}

// Applies the values already at hand, as an update may have been announced before `OnCreated`
// began to listen.
void AdsController::OnStarted() { RemoteDataFetched(); }

// The time-outs set in this class call back into the manager, so they must not outlive it.
void AdsController::OnDestroyed() { TaskTimeOut::CancelAll(); }

void AdsController::RemoteDataFetched() {
  const RemoteValues& remote = RemoteConfigHelper::Values();
  CanLoadInterstitialAd = remote.CanLoadInterstitialAd;
  // The network data decides whether the rest is taken over. Without it, only the interstitial
  // switch above changes and every other rule stays in force.
  if (!remote.AdNetworksData) return;

  _adRules.adNetworks = *remote.AdNetworksData;
  _rewardAdWaitLoadTimeout = remote.RewardedAdLoadTimeout;
  // Only a positive value replaces the amount, so a 0 leaves the present one alone. The daily
  // limit below works the same way. The gem amount is not touched here.
  if (remote.RewardedAdCoinValue > 0) {
    _adRules.rewardAdGivecoins =
        Saturate<int>(OrvekUtil::GetAdjustedReward(remote.RewardedAdCoinValue, 100));
  }
  if (remote.RewardedAdsLimitPerDay > 0) {
    _adRules.rewardedAdsLimitPerDay = remote.RewardedAdsLimitPerDay;
  }

  AdPlacements& placements = _adRules.adPlacements;
  ReplaceIfPresent(placements.int_ad_rule_game_discard, remote.IntAdRuleForGameDiscard);
  ReplaceIfPresent(placements.int_ad_rule_game_end, remote.IntAdRuleForGameEnd);
  ReplaceIfPresent(placements.int_ad_rule_game_start, remote.IntAdRuleForGameStart);
  ReplaceIfPresent(placements.int_ad_rule_new_game, remote.IntAdRuleForNewGame);
  ReplaceIfPresent(placements.int_ad_rule_next_round, remote.IntAdRuleForNextRound);
  ReplaceIfPresent(placements.app_open_ad_rule, remote.AppOpenAdRule);
  ReplaceIfPresent(placements.banner, remote.BannerAdRule);
  ReplaceIfPresent(placements.rec_banner, remote.RecBannerAdRule);
  // Comes after the replacements, so that it finds the new placement rules in force.
  SetInitialNextIntAdsTime();
}

void AdsController::Init() {
  // A second call must not get past this point: the listeners would be added twice, and each
  // report from a network handled twice.
  if (std::exchange(_init, true)) return;
  RefreshRewardAdsInformation();
  AppFocusInformer::OnApplicationFocusChanged().Listen(
      *this, [this](AppFocusInformer::AppFocusStatus status) {
        if (status == AppFocusInformer::AppFocusStatus::ForeGround) AppReturned();
      });
  StartTask(InitializeNetworks());
}

Task AdsController::InitializeNetworks() {
  // Walks a copy, because the task is suspended between networks and an `AddNetwork` in the
  // meantime could reallocate the vector under the loop. A network added that late is not started.
  for (AdNetworkInterface* network : std::vector(_adNetworksInUse)) {
    // All listeners are in place before the network starts, so that an early report is not missed.
    ListenToInterstitials(*network);
    ListenToRewardedAds(*network);
    ListenToAppOpenAds(*network);
    ListenToBanners(*network);
    network->InitializeAd();
    // Spreads out the start-up work: the second network starts 3 seconds after the first, the
    // third after 6.
    co_await Seconds(kSecondsBetweenNetworks);
  }
}

// The member pointer lets one search serve several formats; `ShowAppOpenAd`, for example, passes
// `IsAppOpenAdLoaded`.
AdNetworkInterface* AdsController::ChooseNetwork(LoadedTest isLoaded,
                                                 const QString& preferred) const {
  AdNetworkInterface* backup = nullptr;
  for (AdNetworkInterface* network : _adNetworksInUse) {
    if (!(network->*isLoaded)()) continue;
    if (network->AdNetwork() == preferred) return network;
    // The first loaded network is only remembered, since the preferred one may come later in the
    // list. If A and B are both loaded and B is preferred, A becomes the backup and B is returned;
    // if B is not loaded, A is.
    if (!backup) backup = network;
  }
  return backup;
}

void AdsController::FullAdIsBeingShown() {
  // The afterglow of the last advertisement must not clear the flag under this one.
  TaskTimeOut::Cancel(kFullAdTimeOut);
  _fullAdIsBeingShown = true;
}

// Without force, the flag outlasts the advertisement by 3 seconds. `AppReturned` reads it, so a
// return to the foreground within that time does not bring up an app-open advertisement straight
// after another one. With force, or when the flag is already clear, it is cleared at once and a
// pending afterglow is dropped.
void AdsController::ResetFullAdsShowingFlag(bool force) {
  if (_fullAdIsBeingShown && !force) {
    TaskTimeOut::NewTimeOut(*this, kFullAdTimeOut, kFullAdAfterglowSeconds, {},
                            [this] { _fullAdIsBeingShown = false; });
  } else {
    _fullAdIsBeingShown = false;
    TaskTimeOut::Cancel(kFullAdTimeOut);
  }
}

void AdsController::ShowLoadingPanel(double timeoutSeconds, AdTypeEnum adShowing) {
  // There is one time-out, so a rewarded attempt that loses it could never end.
  if (adShowing != AdTypeEnum::Rewarded && IsAwaitingRewardAd()) EndRewardAttempt(false);
  // Tells `LoadingPanelTimeout` which kind of attempt it has to end. All kinds share one named
  // time-out, so the type must change together with it.
  _adTypeShowing = adShowing;
  AdLoadingPanel.ShowLoadingPanel(true, "Loading Ads");
  TaskTimeOut::NewTimeOut(*this, kLoadingPanelTimeOut, timeoutSeconds, {},
                          [this] { LoadingPanelTimeout(); });
}

void AdsController::CancelAdsLoadingPanelTimer() { TaskTimeOut::Cancel(kLoadingPanelTimeOut); }

void AdsController::HideLoadingPanel() {
  // A late report about an earlier advertisement leaves the present wait alone.
  if (IsAwaitingRewardAd()) return;
  AdLoadingPanel.HideThePanel();
  CancelAdsLoadingPanelTimer();
}

void AdsController::LoadingPanelTimeout() {
  const bool rewarded = _adTypeShowing == AdTypeEnum::Rewarded;
  // Forgiving has to be switched on and is off by default. Even then, a rewarded attempt is
  // forgiven only while the internet is reachable, so that going offline does not earn a reward.
  const bool forgiven =
      GiveRewardsOnRewardAdWaitTimeOut && (!rewarded || Device::Get().IsInternetReachable());

  ResetFullAdsShowingFlag();
  if (forgiven) {
    AdLoadingPanel.HideThePanel();
  } else {
    InformNoInternet();
  }

  if (rewarded) {
    // A success reported before the time-out still counts, even if the wait itself was not
    // forgiven.
    EndRewardAttempt(forgiven || _rewardAdWasSuccess);
  } else {
    // Callers go on at this event, so it is raised even though no advertisement was reported
    // closed; false tells them so. App-open waits end here too.
    OnInterstitialAdClosed().Raise(false);
  }
}

bool AdsController::ShouldAskForRating() {
  return GameRatingManager::Instance().ShouldAskForRating();
}

bool AdsController::MustShowConsentPanel() {
  const ConsentService* consent = Link<ConsentService>::Get();
  // Unknown counts as a yes here. Only NotRequired, or having no consent service, gives false.
  return consent && consent->PrivacyOptionsStatus() != PrivacyOptionsRequirement::NotRequired;
}

}  // namespace hearts

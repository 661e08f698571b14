/*
 * Adapts one advertising service to the manager's interface, with a slot each for interstitials,
 * round interstitials, rewarded and app open advertisements. Initialization makes the service
 * ready and then starts the first loads one after another. When a slot has loaded, listeners are
 * attached to that advertisement; they pass its events on to the manager and request the next one
 * after a close. Requests made before the service is ready are only remembered in flags.
 */
#include "ads/network/google_ads_controller.h"

#include "ads/manager/ads_controller.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/link.h"
#include "platform/core/time.h"
#include "platform/services/audio_output.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

constexpr double kSecondsBetweenFirstLoads = 2;
constexpr int kForcedLoadWindowSeconds = 15;
constexpr int kAppOpenRetrySeconds = 30;
constexpr int kAppOpenLifeSeconds = 4 * 60 * 60;

bool IsOnIos() { return Device::Get().platform == PlatformKind::ios; }

void SetAudioPaused(bool paused) {
  if (AudioOutput* audio = Link<AudioOutput>::Get()) audio->SetAllPaused(paused);
}

// The result is not tested for null, so the manager has to exist whenever an adapter method that
// uses this is called.
const AdsController& Manager() { return *AdsController::GetInstance(); }

// Chooses among four sets of units, by test mode and by platform. It is asked again at each load,
// so a change of mode takes effect with the next request.
const AdIdData& CurrentIds() {
  const AdUnits& units = Run::Current().Config().adUnits;
  if (Manager().IsTestMode()) return IsOnIos() ? units.testAdsForIOS : units.testAdsForAndroid;
  return IsOnIos() ? units.realAdsForIOS : units.realAdsForAndroid;
}

}  // namespace

void GoogleAdsController::OnCreated() {
  // The two interstitial slots behave alike. The lambdas copy the pointer `slot`, since the loop
  // variable is gone by the time they run.
  for (AdSlot* slot : {&_interstitial, &_roundInterstitial}) {
    slot->OnLoaded.Listen(*this, [this, slot] { InterstitialLoaded(*slot); });
    slot->OnLoadFailed.Listen(*this, [this, slot](const QString&) {
      slot->RetryAfterBackOff([this, slot] { RequestInterstitial(*slot); });
    });
  }

  _rewarded.OnLoaded.Listen(*this, [this] { RewardAdLoaded(); });
  _rewarded.OnLoadFailed.Listen(*this, [this](const QString&) {
    // The manager hears of the failure before the retry is scheduled. Failed interstitial loads
    // above are retried without such a report.
    OnRewardAdLoadFailed.Raise(AdNetwork());
    _rewarded.RetryAfterBackOff([this] { ReloadRewardAds(); });
  });

  _appOpen.OnLoaded.Listen(*this, [this] { AppOpenAdLoaded(); });
  _appOpen.OnLoadFailed.Listen(*this, [this](const QString& error) {
    OnAppOpenAdLoadFailed.Raise("App Open _ad failed to load So reload after 30 second." + error,
                                AdNetwork());
    // App open loads are retried after a fixed 30 seconds and do not use the growing wait of the
    // other slots.
    DelayLoadAd();
  });
}

void GoogleAdsController::InitializeAd() {
  AdvertisingService* service = Link<AdvertisingService>::Get();
  // The order matters: without a service the flag stays false, so a later call can still
  // initialize.
  if (!service || std::exchange(_initialized, true)) return;

  PrintLog::Log("Initializing ads of " + AdNetwork());
  service->Initialize(*this, [this](const QMap<QString, bool>& adapters) {
    for (const QString& name : adapters.keys()) {
      PrintLog::Log("Adapter: " + name + (adapters[name] ? " is initialized." : " not ready."));
    }
    // Must be set before the task starts, because the loads for interstitials and rewards do
    // nothing until it is true.
    _serviceReady = true;
    StartTask(InitializeAdUnitAds());
  });
}

// Spaces the first loads 2 seconds apart in real time. With nothing on demand, the rewarded load
// starts at 2 seconds, the interstitials at 4 and 6, and the app open load at 8. With both kinds
// on demand and not yet requested, the app open load starts at 2.
Task GoogleAdsController::InitializeAdUnitAds() {
  PrintLog::Log("Loading the ad units of " + AdNetwork());
  if (!Manager().LoadRewardAdsOnDemandOnly || _requestedToLoadRewardAd) {
    co_await RealSeconds(kSecondsBetweenFirstLoads);
    ReloadRewardAds();
  }
  // Read only after the rewarded step, so a request made during that wait still counts.
  if (!Manager().LoadInterstitialAdsOnDemandOnly || _interstitialAdRequested) {
    co_await RealSeconds(kSecondsBetweenFirstLoads);
    RequestInterstitial(_interstitial);
    co_await RealSeconds(kSecondsBetweenFirstLoads);
    RequestInterstitial(_roundInterstitial);
  }
  co_await RealSeconds(kSecondsBetweenFirstLoads);
  LoadAppOpenAd();
}

void GoogleAdsController::LoadInterstitialAdIfNotLoaded(bool forRoundComplete) {
  AdSlot& slot = forRoundComplete ? _roundInterstitial : _interstitial;
  // An explicit request calls off a waiting retry and starts the series of waits afresh at 20
  // seconds.
  slot.ResetBackOff();
  RequestInterstitial(slot);
}

void GoogleAdsController::RequestInterstitial(AdSlot& slot) {
  // Remembered even when the service is not ready yet, so that `InitializeAdUnitAds` can catch up
  // on the request.
  _interstitialAdRequested = true;
  if (!_serviceReady || slot.CanShow()) return;
  const AdIdData& ids = CurrentIds();
  slot.Load(&slot == &_roundInterstitial ? ids.IntrestitialIdForEachRound : ids.IntrestitialId);
}

void GoogleAdsController::InterstitialLoaded(AdSlot& slot) {
  const bool forRound = &slot == &_roundInterstitial;
  // The slot raises `OnLoaded` only when it holds an advertisement, so the pointer is valid here.
  // The listeners belong to this one advertisement, and the next needs its own.
  FullScreenAd& ad = *slot.Ad();
  ad.OnOpened.Listen(*this, [this] {
    OnInterstitialAdOpened.Raise(AdNetwork());
    PauseGame();
  });
  ad.OnClosed.Listen(*this, [this, &slot, forRound] {
    // Time and sound return before the manager hears of the close, so its listeners run in a game
    // that moves again.
    ResumeGame();
    OnInterstitialAdClosed.Raise(AdNetwork());
    RequestInterstitial(slot);
    PrintLog::Log(forRound ? "Interstitial ad closed for round" : "Interstitial ad closed.");
  });
  ad.OnShowFailed.Listen(*this, [this, &slot, forRound](const QString& error) {
    ResumeGame();
    OnInterstitialAdShowFailed.Raise(error, AdNetwork());
    RequestInterstitial(slot);
    PrintLog::Log((forRound ? "Interstitial ad failed for round with error:"
                            : "Interstitial ad failed with error:") +
                  error);
  });
  OnInterstitialAdLoaded.Raise(AdNetwork());
}

void GoogleAdsController::ShowInterstitial(AdSlot& slot) {
  if (!slot.CanShow()) {
    const QString reason = "Interstitial ad is not ready yet.";
    PrintLog::Warning(reason);
    // The manager has already raised its loading panel by now. This report lets it take the panel
    // down and end the request.
    OnInterstitialAdLoadFailed.Raise(reason, AdNetwork());
    return;
  }
  PrintLog::Log(&slot == &_roundInterstitial ? "Showing interstitialAds for round"
                                             : "Showing interstitialAds.");
  slot.Ad()->Show();
}

void GoogleAdsController::LoadRewardAdIfNotLoaded() {
  PrintLog::Log("LoadRewardAdIfNotLoaded called for " + AdNetwork());
  if (_lastForcedRewardLoadSeconds) {
    const int elapsed = Saturate<int>(Time::RealSeconds() - *_lastForcedRewardLoadSeconds);
    PrintLog::Log(
        QString("last time reward called span for %1 is: %2").arg(AdNetwork()).arg(elapsed));
    // The window counts from the last accepted call, as a refused one does not move it. After a
    // call at 0 seconds, one at 10 is dropped and one at 16 passes. An elapsed time of 0 passes
    // too, and `ReloadRewardAds` then stops a duplicate load.
    if (elapsed > 0 && elapsed < kForcedLoadWindowSeconds) {
      PrintLog::Warning("Last time LoadRewardAdIfNotLoaded for " + AdNetwork() +
                        " is within 15 second so halting its call.");
      return;
    }
  }
  _lastForcedRewardLoadSeconds = Time::RealSeconds();
  _rewarded.ResetBackOff();
  ReloadRewardAds();
}

void GoogleAdsController::ReloadRewardAds() {
  // Set before the tests, so a request that comes too early is made up for once the service is
  // ready.
  _requestedToLoadRewardAd = true;
  if (_rewarded.CanShow() || _rewarded.IsLoading()) {
    PrintLog::Warning(
        "ReloadRewardAds called but _rewardAdRequestInProgress  or ad is ready to show ");
  } else if (_serviceReady) {
    _rewarded.Load(CurrentIds().RewardId);
  }
}

void GoogleAdsController::RewardAdLoaded() {
  FullScreenAd& ad = *_rewarded.Ad();
  ad.OnOpened.Listen(*this, [this] {
    OnRewardAdOpened.Raise(AdNetwork());
    PauseGame();
    ReportsLog::CrashLog("RewardedAd Opened");
  });
  ad.OnRewardEarned.Listen(*this, [this](double amount) {
    PrintLog::Warning(QString("Rewarded ad granted a reward: %1").arg(amount));
    // Reports the reward alone. The manager keeps it until the close arrives, in whichever order
    // the two come.
    OnRewardAdRewardSuccess.Raise(true, AdNetwork());
  });
  ad.OnClosed.Listen(*this, [this] {
    ResumeGame();
    OnRewardAdClosed.Raise(AdNetwork());
    ReloadRewardAds();
  });
  ad.OnShowFailed.Listen(*this, [this](const QString&) {
    ResumeGame();
    // A failed showing is passed on as a reward not earned, which ends the manager's attempt
    // without waiting for a close.
    OnRewardAdRewardSuccess.Raise(false, AdNetwork());
    ReportsLog::CrashLog("RewardedAd Failed");
    ReloadRewardAds();
  });
  ad.OnPaid.Listen(*this, [](const QString& currency, std::int64_t micros) {
    PrintLog::Log(QString("Rewarded ad received a paid event. (currency: %1, value: %2)")
                      .arg(currency)
                      .arg(micros));
  });
  OnRewardAdLoaded.Raise(AdNetwork());
}

void GoogleAdsController::ShowRewardAd() {
  if (FullScreenAd* ad = _rewarded.Ad()) {
    ad->Show();
  } else {
    PrintLog::Log("Rewarded ad is not ready yet.");
  }
}

// An expired advertisement counts as not loaded even if the service would still show it. One
// loaded at 10:00 is good until just before 14:00.
bool GoogleAdsController::IsAppOpenAdLoaded() const {
  return _appOpen.CanShow() && Time::LocalNow() < _expireTimeAppOpenAd;
}

void GoogleAdsController::LoadAppOpenAd() { _appOpen.Load(CurrentIds().AppOpenId); }

void GoogleAdsController::DelayLoadAd() {
  _appOpen.RetryAfter(kAppOpenRetrySeconds, [this] { LoadAppOpenAd(); });
}

void GoogleAdsController::AppOpenAdLoaded() {
  // The life is counted from the moment of loading, not from the request.
  _expireTimeAppOpenAd = Time::LocalNow().addSecs(kAppOpenLifeSeconds);
  FullScreenAd& ad = *_appOpen.Ad();
  ad.OnOpened.Listen(*this, [this] {
    OnAppOpenAdOpened.Raise(AdNetwork());
    PauseGame();
    _isShowingAppOpenAd = true;
  });
  ad.OnClosed.Listen(*this, [this] {
    ResumeGame();
    OnAppOpenAdClosed.Raise(AdNetwork());
    _isShowingAppOpenAd = false;
    LoadAppOpenAd();
  });
  ad.OnShowFailed.Listen(*this, [this](const QString& error) {
    OnAppOpenShowFailed.Raise("App open ad failed to show: " + error, AdNetwork());
    _isShowingAppOpenAd = false;
    // After a failed showing the next load waits 30 seconds, while a normal close loads at once.
    DelayLoadAd();
  });
}

void GoogleAdsController::ShowAppOpenAds() {
  // The order of the tests separates the cases: nothing held or one on screen, one held that
  // cannot be shown, one that has expired, and one ready to show. Only the second reports a
  // failure to the manager.
  if (_isShowingAppOpenAd || !_appOpen.Ad()) {
    PrintLog::Log("App open ad is not ready yet or one is already being shown");
  } else if (!_appOpen.CanShow()) {
    OnAppOpenAdLoadFailed.Raise("App open ad is not ready yet.", AdNetwork());
    PrintLog::Error("$ App open ad is not ready yet.");
  } else if (!IsAppOpenAdLoaded()) {
    // Since `CanShow` has passed, only the expiry can have failed. The old advertisement is
    // replaced, and nothing is shown this time.
    LoadAppOpenAd();
  } else {
    PrintLog::Log("$Showing app open ad.");
    _appOpen.Ad()->Show();
  }
}

// iOS keeps an app running beneath a full-screen advertisement.
void GoogleAdsController::PauseGame() {
  // A stored scale also marks the game as paused. A second pause must not get through, or it would
  // store the 0 set below and lose the real speed.
  if (!IsOnIos() || _timeScale) return;
  _timeScale = Time::Scale();
  SetAudioPaused(true);
  Time::SetScale(0);
}

void GoogleAdsController::ResumeGame() {
  constexpr double kSlowestPlayableScale = 0.5;
  // Taking the scale out clears the mark. Where nothing was paused, as on platforms other than
  // iOS, the method ends here and touches neither time nor sound.
  const std::optional<double> scale = std::exchange(_timeScale, std::nullopt);
  if (!scale) return;
  // A stored scale of 0.8 is restored as it was, while 0.5 or less becomes 1, so the game does not
  // come back frozen or very slow.
  Time::SetScale(*scale > kSlowestPlayableScale ? *scale : 1);
  SetAudioPaused(false);
}

}  // namespace hearts

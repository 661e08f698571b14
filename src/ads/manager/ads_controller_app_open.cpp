// The manager's app-open advertisements, which greet a player who comes back to the app.
#include "ads/manager/ads_controller.h"
#include "foundation/reports/print_log.h"

namespace hearts {
namespace {

constexpr double kCoverBehindAdSeconds = 5;

}  // namespace

void AdsController::AppReturned() {
  // Reading the restriction also uses it up. This comes before the check of the rule, so a return
  // spends it even while app-open advertisements are turned off.
  if (std::exchange(_restrictAppOpenAdToShowOnAppFocus, false)) {
    PrintLog::Log("App open ad is restricted from showing so returning without showing ad.");
    return;
  }
  if (!CanShowAppOpenAd()) return;

  if (!IsIntAdsIntervalUpForAction(GameActionsEnum::app_open)) {
    PrintLog::Log("time interval for app open ad is not complete yet.");
  } else if (!_fullAdIsBeingShown) {
    // Only announces that one is due. The flag tested above is still set during the afterglow of
    // another full-screen advertisement, so a return caused by closing that one ends here without
    // a word.
    ActionAppOpenAdPending.Raise();
  }
}

void AdsController::ShowAppOpenAd() {
  // No preference is passed, so the earliest added network that has one loaded is chosen.
  if (AdNetworkInterface* chosen = ChooseNetwork(&AdNetworkInterface::IsAppOpenAdLoaded)) {
    ShowLoadingPanel(TimeoutForInterstitialAd, AdTypeEnum::AppOpen);
    HideBannerAndShowAfterAppOpenIfNecessary();
    chosen->ShowAppOpenAds();
  } else {
    // Nothing will show, but an adapter whose advertisement has expired loads a fresh one.
    for (AdNetworkInterface* network : _adNetworksInUse) network->ShowAppOpenAds();
  }
}

void AdsController::HideBannerAndShowAfterAppOpenIfNecessary() {
  _bannerHiddenForAppOpen = true;
  HideBannerAd();
}

void AdsController::ListenToAppOpenAds(AdNetworkInterface& network) {
  network.OnAppOpenAdOpened.Listen(*this, [this](const QString& name) {
    PrintLog::Log("App open ad is being shown: " + name);
    FullAdIsBeingShown();
    // Restarts the wait that `ShowAppOpenAd` began. The time allowed for opening, 3 seconds by
    // default, gives way to 5 seconds counted from the opening.
    ShowLoadingPanel(kCoverBehindAdSeconds, AdTypeEnum::AppOpen);
  });
  network.OnAppOpenAdClosed.Listen(*this, [this](const QString& name) {
    PrintLog::Log("App open ad closed : " + name);
    AppOpenAdClosed(true);
  });
  network.OnAppOpenShowFailed.Listen(*this, [this](const QString&, const QString& name) {
    PrintLog::Log("App open ad failed to show: " + name);
    AppOpenAdClosed(false);
  });
  // A failed load is only logged. The flag and the cover belong to a showing, and that ends
  // through the events above or the time-out.
  network.OnAppOpenAdLoadFailed.Listen(*this, [](const QString&, const QString& name) {
    PrintLog::Log("App open ad failed to load: " + name);
  });
}

void AdsController::AppOpenAdClosed(bool adWasShown) {
  // Only an advertisement that was really shown uses up the intervals; after a failure, the next
  // return may try again.
  if (adWasShown) UpdateNextIntAdLoadTime();
  // Skips the afterglow. After a successful showing, the intervals pushed back above hold off the
  // next one instead.
  ResetFullAdsShowingFlag(/*force=*/true);
  // Does nothing while a rewarded advertisement is awaited, so a late close report cannot uncover
  // the screen under that wait.
  HideLoadingPanel();
  _bannerHiddenForAppOpen = false;
  if (CanShowBannerAd) ShowBannerAd(GameBannerAdPosition::Top);
}

}  // namespace hearts

/*
 * Creation resets the time scale, hides the banner and chooses between two ways onward. Without a
 * loaded and wanted interstitial, the scene change is requested on the next frame. Otherwise the
 * request waits for the advertisement to close, or for a time-out if it fails to open. Both ways
 * end in `ProceedToChangeScene`, which hands the destination to `SceneChanger`.
 */
#include "app/transition/scene_transition_script.h"

#include "app/transition/scene_changer.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "foundation/state/orvek_constants.h"
#include "foundation/timers/task_time_out.h"
#include "platform/core/time.h"

namespace hearts {

void SceneTransitionScript::OnCreated() {
  Time::SetScale(1);
  Advertising* advertising = Link<Advertising>::Get();
  if (advertising) advertising->HideBannerAd();

  const bool loaded = advertising && advertising->IsAnyInterstitialAdsLoaded();
  PrintLog::Log(QString("Interstitial ad is called . it is loaded: ") +
                (loaded ? "True" : "False"));
  const bool wanted = OrvekConstants::ShowAdsOnTransition() &&
                      !OrvekConstants::AdNetworkToShowInTransition().isEmpty();
  if (loaded && wanted) {
    ShowInterstitial(*advertising);
  } else {
    CallNextFrame(ProceedToChangeScene);
  }
}

// The time-out is known by its key, so it is cancelled by name lest it request a scene change
// after this component has gone.
void SceneTransitionScript::OnDestroyed() { TaskTimeOut::Cancel(Key_wait_ads_close); }

void SceneTransitionScript::ShowInterstitial(Advertising& advertising) {
  Advertising::OnInterstitialAdOpened().Listen(*this, InterstitialAdOpened);
  Advertising::OnInterstitialAdClosed().Listen(*this, [](bool) { ProceedToChangeScene(); });
  // First, so that an advertisement that opens inside the call finds a time-out to cancel.
  TaskTimeOut::NewTimeOut(*this, Key_wait_ads_close, TimeOutForAds, {}, ProceedToChangeScene);
  advertising.ShowInterstitialAds(OrvekConstants::AdNetworkToShowInTransition(), false);
  AnalyticsData::ReportAnalyticsForInterstitialForGameAction();
}

void SceneTransitionScript::InterstitialAdOpened() {
  // From here only the closing of the advertisement moves the player on; a running time-out would
  // change the scene behind it.
  TaskTimeOut::Cancel(Key_wait_ads_close);
  ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_OPENED + "_FROM_" +
                           NameOf(OrvekConstants::LastGameAction()));
}

void SceneTransitionScript::ProceedToChangeScene() {
  if (auto* changer = SceneChanger::GetInstance()) {
    changer->ChangeSceneTo(OrvekConstants::SceneNames::SCENE_TO_LOAD());
  }
}

}  // namespace hearts

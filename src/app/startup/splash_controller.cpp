/*
 * Takes a run from the splash animation to its first real scene through a chain of events. The end
 * of the animation triggers the tracking request, its confirmation triggers the consent request,
 * and completed consent leads to the privacy check. An accepted policy moves straight on to
 * loading; otherwise the privacy panel waits for the player to accept. A request that never raises
 * its event leaves the run on this scene.
 */
#include "app/startup/splash_controller.h"

#include "ads/consent/eu_validator.h"
#include "ads/consent/google_admob_consent_handler.h"
#include "foundation/plugins/orvek_offline_plugins.h"
#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"
#include "foundation/scenes/advertising.h"
#include "foundation/scenes/orvek_util.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kPrivacyPanelDelaySeconds = 0.2;

struct Tracking {
  Event<> confirmed;
};

void DiscardGameOfEarlierBuild() {
  if (Preferences::GetInt(OrvekConstants::KEY_LASTVERSION_CHECK) != 0) return;
  // The marker and the cleared game are written in one transaction, so that the marker is not
  // stored without the clearing. The check above lets this happen only while the marker is 0.
  const Preferences::Transaction together;
  Preferences::SetInt(OrvekConstants::KEY_LASTVERSION_CHECK, 1);
  Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, "");
}

}  // namespace

Event<>& IOSATTScript::OnAATConfirmed() { return PerRun<Tracking>().confirmed; }

bool SplashController::IsLastGameSaved() {
  // A string of one character or none counts as no saved game.
  return Preferences::GetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA).size() > 1;
}

void SplashController::OnCreated() {
  OrvekConstants::CurrentScene() = OrvekConstants::SceneNames::SPLASH_SCENE;
  animation.OnAnimationEnded.Listen(*this, IOSATTScript::RequestAppTrackingConfirmation);
  IOSATTScript::OnAATConfirmed().Listen(*this, [this] { IOSATTConsentObtained(); });
}

void SplashController::OnEnabled() { Time::SetTargetFrameRate(kFramesPerSecond); }

void SplashController::OnStarted() {
  OrvekOfflinePlugins::Init();
  Device::Get().multiTouchEnabled = false;
  AcceptPrivacyPanelButton.OnClick.Listen(*this, [this] { AcceptPrivacyPolicy(); });
  OpenPrivacyPolicyUrlButton.OnClick.Listen(*this, OpenPrivacyPolicyUrl);
}

void SplashController::IOSATTConsentObtained() {
  // Listens before asking, so that an answer given at once is not missed.
  GoogleAdmobConsentHandler::OnConsentCompleted().Listen(*this, [this] { StartSceneLoading(); });
  if (auto* consent = GoogleAdmobConsentHandler::GetInstance()) {
    consent->RequestConsent(/*isUnderAge=*/false);
  } else {
    StartSceneLoading();
  }
}

void SplashController::StartSceneLoading() {
  if (PrivacyPolicy::IsPrivacyPolicyAccepted()) {
    StartLoadingMainScene();
  } else {
    PrintLog::Warning("Showing privacy panel");
    ShowPrivacyPanel(true);
  }
}

void SplashController::ShowPrivacyPanel(bool show) {
  if (show) {
    CallAfter(kPrivacyPanelDelaySeconds, [this] { PrivacyPanel.Open(); });
  } else {
    PrivacyPanel.CloseIt();
  }
}

void SplashController::AcceptPrivacyPolicy() {
  ShowPrivacyPanel(false);
  PrivacyPolicy::AcceptPrivacyPolicy();
  StartLoadingMainScene();
}

void SplashController::OpenPrivacyPolicyUrl() {
  if (auto* ads = Link<Advertising>::Get()) ads->RestrictAppOpenAdToShow();
  Device::Get().OpenPage(OrvekConstants::Url::PRIVACY_POLICY_URL());
}

void SplashController::StartLoadingMainScene() {
  if (auto* validator = EUValidator::GetInstance()) validator->StartActions();
  // The scene changes a frame later, once the click or consent handler that led here has returned.
  CallNextFrame(ChangeScene);
}

void SplashController::ChangeScene() {
  // Comes first, because the check below reads the same saved game and would otherwise resume one
  // that is due to be discarded.
  DiscardGameOfEarlierBuild();
  if (IsLastGameSaved()) {
    OrvekUtil::LoadGameScene(GameActionsEnum::none);
  } else {
    OrvekUtil::LoadMainScene(GameActionsEnum::login);
  }
  Sessions::IncreaseSessionCount();
}

}  // namespace hearts

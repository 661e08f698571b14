// Walks the gates of a start in turn (the animation, app tracking, consent, the privacy policy) and
// then leaves for the saved game, or else for the main menu.
#pragma once

#include "app/startup/splash_animation.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// The app-tracking step. The game tracks nobody, so it confirms at once and shows no prompt.
struct IOSATTScript {
  static void RequestAppTrackingConfirmation() { OnAATConfirmed().Raise(); }
  static Event<>& OnAATConfirmed();
};

class SplashController : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(SplashAnimation, animation)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, PrivacyPanel, PanelOptions{.IgnorePanelController = true})
  HEARTS_PART(Button, AcceptPrivacyPanelButton)
  HEARTS_PART(Button, OpenPrivacyPolicyUrlButton)

  static bool IsLastGameSaved();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

 private:
  void IOSATTConsentObtained();
  void StartSceneLoading();
  void ShowPrivacyPanel(bool show);
  void AcceptPrivacyPolicy();
  static void OpenPrivacyPolicyUrl();
  void StartLoadingMainScene();
  static void ChangeScene();
};

}  // namespace hearts

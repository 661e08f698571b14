// The main menu's settings panel, and the privacy panel that it leads to.
#pragma once

#include "ads/consent/google_admob_privacy_panel_handler.h"
#include "ads/push/toggle_notification.h"
#include "app/main_menu/test_tools/test_tools_panel.h"
#include "ui/audio/audio_switches.h"
#include "ui/haptics/toggle_haptic_feature.h"
#include "ui/localization/change_language_handler.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class LanguagePanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  LanguagePanel() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(ChangeLanguageHandler, Languages)
};

class MoreSettingPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  MoreSettingPanel() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(GoogleAdmobPrivacyPanelHandler, PrivacyOptions)
  HEARTS_PART(Button, PrivacyPolicyButton)
};

class MainSceneSettingScript : public PanelWithDotWeen {
  Q_OBJECT

 public:
  MainSceneSettingScript() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(ToggleSound, SoundSwitch)
  HEARTS_PART(ToggleMusic, MusicSwitch)
  HEARTS_PART(ToggleHapticFeature, HapticSwitch)
  HEARTS_PART(ToggleNotification, AlertSwitch, NotificationType_Enum::alert)
  HEARTS_PART(ToggleNotification, OfferSwitch, NotificationType_Enum::offer)

  HEARTS_PART(Button, _languageSettingButton)
  HEARTS_PART(Button, _aboutUsButton)
  HEARTS_PART(Button, _feedbackButton)
  // Only for players to whom consent applies.
  HEARTS_PART(Button, _moreSettingButton)
  HEARTS_HIDDEN_PART(MoreSettingPanel, _moreSettingPanel)
  HEARTS_PART(LocText, _versionText)

  // The row of the test mode: the bots' level, and the way to the test tools.
  HEARTS_HIDDEN_PART(Element, levelBtn)
  HEARTS_PROPERTY(int, chosenBotLevel, ChosenBotLevel, 0)
  HEARTS_HIDDEN_PART(Button, TestToolsButton)
  HEARTS_HIDDEN_PART(TestToolsPanel, TestTools)

  static void OpenABoutUsPanel();
  static void OpenLanguageSelectionPanel();
  void OpenMoreSettingPanel();
  static void OpenFeedbackSite();
  static void OpenPrivacyPolicyUrl();
  void ShowHideMoreSettingSection();
  void SetVersion();
  // 0 to 2, from beginner to advanced.
  Q_INVOKABLE void LevelButton(int level);

 protected:
  void OnEnabled() override;
  void OnStarted() override;
};

}  // namespace hearts

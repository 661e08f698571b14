/*
 * Runs the main menu's settings panel. Whenever it is enabled, it refreshes the consent button,
 * the version text and the bot level. The buttons are connected once, at the start, and lead to
 * panels of MainSceneUiManager, to the privacy panel held here or to outside pages. The bot level
 * itself lives in HeartBotLogic; the chosenBotLevel property mirrors it for the view.
 */
#include "app/main_menu/settings/main_scene_setting_script.h"

#include "ads/manager/ads_controller.h"
#include "app/main_menu/main_scene_ui_manager.h"
#include "app/main_menu/settings/info_panel_script.h"
#include "hearts/rules/heart_bot_logic.h"

namespace hearts {
namespace {

constexpr int kHighestBotLevel = static_cast<int>(BotLevel::Advanced);

void HideRecBanner() {
  if (auto* ads = AdsController::GetInstance()) ads->HideRecBannerAd();
}

}  // namespace

void MainSceneSettingScript::OnEnabled() {
  ShowHideMoreSettingSection();
  SetVersion();
  SetChosenBotLevel(static_cast<int>(HeartBotLogic::Botlevel()));
}

void MainSceneSettingScript::OnStarted() {
  _aboutUsButton.OnClick.Listen(*this, OpenABoutUsPanel);
  _feedbackButton.OnClick.Listen(*this, OpenFeedbackSite);
  _moreSettingButton.OnClick.Listen(*this, [this] { OpenMoreSettingPanel(); });
  _moreSettingPanel.PrivacyPolicyButton.OnClick.Listen(*this, OpenPrivacyPolicyUrl);
  _languageSettingButton.OnClick.Listen(*this, OpenLanguageSelectionPanel);

  // What follows is for test mode only, so a connection that all players need must go above this
  // line.
  if (!Run::Current().Config().testMode) return;
  levelBtn.SetActive(true);
  TestToolsButton.SetActive(true);
  TestToolsButton.OnClick.Listen(*this, [this] { TestTools.Open(); });
}

void MainSceneSettingScript::OpenABoutUsPanel() {
  HideRecBanner();
  if (auto* menu = MainSceneUiManager::GetInstance()) menu->ShowAboutUsPanel();
}

void MainSceneSettingScript::OpenLanguageSelectionPanel() {
  HideRecBanner();
  if (auto* menu = MainSceneUiManager::GetInstance()) menu->ShowLanguagePanel();
}

void MainSceneSettingScript::OpenMoreSettingPanel() {
  HideRecBanner();
  _moreSettingPanel.Open();
}

void MainSceneSettingScript::OpenFeedbackSite() {
  OpenOutsidePage(OrvekConstants::Url::FEEDBACK_URL());
}

void MainSceneSettingScript::OpenPrivacyPolicyUrl() { InfoPanelScript::OpenPolicy(); }

void MainSceneSettingScript::ShowHideMoreSettingSection() {
  _moreSettingButton.SetActive(AdsController::MustShowConsentPanel());
}

void MainSceneSettingScript::SetVersion() {
  _versionText.SetLocalizedText("Version xx", Config::AppApiVersion());
}

void MainSceneSettingScript::LevelButton(int level) {
  // A level outside the range is ignored, so the cast cannot go past Advanced: 2 is stored, 3
  // changes nothing.
  if (level < 0 || level > kHighestBotLevel) return;
  HeartBotLogic::Botlevel() = static_cast<BotLevel>(level);
  SetChosenBotLevel(level);
}

}  // namespace hearts

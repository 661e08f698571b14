/*
 * Opens and closes the table's menu and carries its speed and throwing choices over to the game.
 * The slider writes each change to the preferences at once, but ApplySettings passes it on only at
 * the start and when the menu closes. Both ways of closing, by call or by the panel itself, end in
 * ShowSettingMenu(false).
 */
#include "table/settings/settings_hearts.h"

#include "foundation/scenes/orvek_util.h"
#include "hearts/cards/utility_vantle.h"

namespace hearts {

void SettingsHearts::OnEnabled() {
  SettingPanel.OnClosed.Listen(WhileEnabled(), [this] {
    if (IsEnabled()) CloseThePanel();
  });
}

void SettingsHearts::OnStarted() {
  _ui.MenuButton.OnClick.Listen(*this, [this] { ShowSettingMenu(true); });
  SettingPanel.HowToPlayButton.OnClick.Listen(*this, [this] { ShowHowToPlay(); });
  SettingPanel.NewGameButton.OnClick.Listen(*this, [this] { NewGameBtnPressed(); });
  SettingPanel.HomeButton.OnClick.Listen(*this, [this] { HomeButtonPressed(); });

  Slider& speed = SettingPanel.GameSpeed;
  speed.OnValueChanged.Listen(*this, [this](double value) { GameSpeedSlider(value); });
  speed.SetMinimum(MinSpeed);
  speed.SetMaximum(Constant::TestMode() ? FastestSpeedValue : MaxSpeed);
  ShowStoredSpeed();
  ApplySettings();
}

void SettingsHearts::ShowSettingMenu(bool show) {
  _ui.ShowTopPanel(!show);
  // Set before the panel is closed, so that an OnClosed raised by that closing finds the flag
  // false and CloseThePanel stops there.
  _settingMenuIsShowing = show;
  if (show) {
    ShowStoredSpeed();
    SettingPanel.Open();
  } else {
    ApplySettings();
    SettingPanel.ClosedWithButtonClick();
  }
}

void SettingsHearts::CloseThePanel() {
  if (_settingMenuIsShowing) ShowSettingMenu(false);
}

void SettingsHearts::GameSpeedSlider(double value) {
  Preferences::SetFloat(Constant::VantleGameSpeed, static_cast<float>(value));
  ShowStoredSpeed();
}

void SettingsHearts::ShowStoredSpeed() {
  Slider& speed = SettingPanel.GameSpeed;
  const double stored =
      Preferences::GetFloat(Constant::VantleGameSpeed, Constant::DefaultGameSpeed);
  // A stored 10 from test mode shows as 2.2 where the slider ends at MaxSpeed.
  speed.SetValue(std::clamp(stored, speed.Minimum(), speed.Maximum()));
  SettingPanel.SpeedText.SetText(QString::number(speed.Value(), 'f', 1) + "×");
}

void SettingsHearts::ApplySettings() {
  UtilityVantle::SetTimeScale(static_cast<float>(SettingPanel.GameSpeed.Value()));
  _touch.TouchToThrow = SettingPanel.TouchToThrowSwitch.IsStoredOn();
}

void SettingsHearts::HomeButtonPressed() {
  // Time stands still until ApplySettings sets the slider's speed again.
  UtilityVantle::MakeTimeScaleZero();
  _ui.ShowExitPanel(/*informCoinDeduct=*/true);
}

void SettingsHearts::GoToHome() { OrvekUtil::LoadMainScene(GameActionsEnum::game_exit); }

}  // namespace hearts

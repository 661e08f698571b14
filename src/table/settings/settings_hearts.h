// The table's menu. The game runs on behind it, and the speed and the way of throwing take effect
// when it closes, however that happens.
#pragma once

#include "table/screen/ui_manager_hearts.h"
#include "table/settings/game_scene_exit_panel_script.h"
#include "table/settings/how_to_play.h"
#include "table/settings/stored_switch.h"
#include "ui/audio/audio_switches.h"
#include "ui/haptics/toggle_haptic_feature.h"

namespace hearts {

// The controls, which read their stored states each time the panel opens.
class TableMenuPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  TableMenuPanel() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(Slider, GameSpeed)
  HEARTS_PART(Label, SpeedText)
  HEARTS_PART(ToggleTouchToThrow, TouchToThrowSwitch)
  HEARTS_PART(ToggleAutoPlay, AutoPlaySwitch)
  HEARTS_PART(ToggleSound, SoundSwitch, /*dimMusicOnSoundEnabled=*/true)
  HEARTS_PART(ToggleMusic, MusicSwitch, /*dimMusicOnPlay=*/true)
  HEARTS_PART(ToggleHapticFeature, HapticSwitch)
  HEARTS_PART(Button, HowToPlayButton)
  HEARTS_PART(GameSceneExitPanelScript, ExitPanel)
  HEARTS_PART(Button, NewGameButton)
  HEARTS_PART(Button, HomeButton)
};

class SettingsHearts : public Component {
  Q_OBJECT

 public:
  static constexpr double MinSpeed = 0.7;
  static constexpr double MaxSpeed = 2.2;
  static constexpr double FastestSpeedValue = 10;

  SettingsHearts(UIManagerHearts& ui, TouchManagerHearts& touch) : _ui(ui), _touch(touch) {}

  HEARTS_HIDDEN_PART(TableMenuPanel, SettingPanel)
  HEARTS_HIDDEN_PART(HowToPlay, HowToPlayPanel)

  void ShowSettingMenu(bool show);
  void CloseThePanel();
  bool SettingPanelISActive() const { return _settingMenuIsShowing; }
  void GameSpeedSlider(double value);

  void NewGameBtnPressed() { _ui.LoadNewGame(/*informCoinDeduct=*/true); }
  // Pauses the game until the menu closes, and asks whether to leave.
  void HomeButtonPressed();
  // Leaves without a question or a charge, and keeps the saved game.
  static void GoToHome();

  void ShowHowToPlay() { HowToPlayPanel.Open(); }
  void CloseHowToPlay() { HowToPlayPanel.ClosedWithButtonClick(); }

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  void ShowStoredSpeed();
  void ApplySettings();

  UIManagerHearts& _ui;
  TouchManagerHearts& _touch;
  bool _settingMenuIsShowing = false;
};

}  // namespace hearts

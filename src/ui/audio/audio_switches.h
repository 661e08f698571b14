// The sound and music switches of the settings panels.
#pragma once

#include "ui/widgets/slide_toggle_button.h"

namespace hearts {

class ToggleSound : public SlideToggleButton {
  Q_OBJECT

 public:
  explicit ToggleSound(bool dimMusicOnSoundEnabled = false);

  void ToggleMainAudio();

  bool DimMusicOnSoundEnabled;

 protected:
  void OnEnabled() override;
};

class ToggleMusic : public SlideToggleButton {
  Q_OBJECT

 public:
  explicit ToggleMusic(bool dimMusicOnPlay = false);

  void ToggleBgMusic();
  void ChangeMusicWithSoundChange(bool soundIsOn);

  bool DimMusicOnPlay;
  // Greyed while sound is off, and hidden in a scene without music.
  Element* MusicSection = this;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
};

}  // namespace hearts

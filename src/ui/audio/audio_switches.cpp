/*
 * Two slide toggles that show the saved sound and music settings and change them through the
 * scene's audio manager. Each reads its setting again when it is enabled, and a press moves the
 * slider first and then passes the new state on. Sound ranks above music: its status event decides
 * whether the music switch can be used.
 */
#include "ui/audio/audio_switches.h"

#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr double kGreyedOpacity = 0.6;

}  // namespace

ToggleSound::ToggleSound(bool dimMusicOnSoundEnabled)
    : DimMusicOnSoundEnabled(dimMusicOnSoundEnabled) {
  // The button's own click is silenced because ToggleMainAudio plays one itself, after the setting
  // has changed. Switching on is therefore heard, and switching off is not.
  SetDontPlayClickSound(true);
  OnClick.Listen(*this, [this] { ToggleMainAudio(); });
}

void ToggleSound::OnEnabled() {
  const auto* audio = MainAudioManager::GetInstance();
  MoveTheSliderToOn(audio && audio->IsSoundOn());
}

void ToggleSound::ToggleMainAudio() {
  MoveTheSliderToOn(!ToggleOn());
  if (auto* audio = MainAudioManager::GetInstance()) {
    // ToggleOn is read again here, so this relies on the move above having already updated it.
    audio->EnableSound(ToggleOn(), DimMusicOnSoundEnabled);
    audio->PlayClickSound();
  }
}

ToggleMusic::ToggleMusic(bool dimMusicOnPlay) : DimMusicOnPlay(dimMusicOnPlay) {
  SetDontPlayClickSound(true);
  OnClick.Listen(*this, [this] { ToggleBgMusic(); });
}

void ToggleMusic::OnCreated() {
  auto* audio = MainAudioManager::GetInstance();
  if (!audio) return;
  audio->OnSoundStatusChanged.Listen(*this, [this](bool on) { ChangeMusicWithSoundChange(on); });
  // The event reports only later changes, so the present state is applied once by hand.
  ChangeMusicWithSoundChange(audio->IsSoundOn());
}

void ToggleMusic::OnEnabled() {
  const auto* audio = MainAudioManager::GetInstance();
  if (MusicSection) MusicSection->SetActive(audio && audio->GameHasMusic);
  MoveTheSliderToOn(audio && audio->IsMusicOn());
}

void ToggleMusic::ToggleBgMusic() {
  MoveTheSliderToOn(!ToggleOn());
  if (auto* audio = MainAudioManager::GetInstance()) {
    audio->EnableMusic(ToggleOn(), DimMusicOnPlay);
    audio->PlayClickSound();
  }
}

// Only the look and the response to touch change. The saved music setting stays, so music can
// return with the sound.
void ToggleMusic::ChangeMusicWithSoundChange(bool soundIsOn) {
  if (!MusicSection) return;
  SetInteractable(soundIsOn);
  MusicSection->SetOpacity(soundIsOn ? 1 : kGreyedOpacity);
}

}  // namespace hearts

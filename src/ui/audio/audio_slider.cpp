/*
 * Plays one catalogue entry at the slider's volume. Music follows the slider while it plays, but
 * an effect keeps the volume it was started with.
 */
#include "ui/audio/audio_slider.h"

namespace hearts {

AudioSlider::AudioSlider() {
  PlayButton.OnClick.Listen(*this, [this] { Play(); });
  StopButton.OnClick.Listen(*this, [this] { Stop(); });
  VolumeSlider.OnValueChanged.Listen(*this, [this](double) { FollowSlider(); });
}

void AudioSlider::SetData(const AudioData& data) {
  _sound = data.SoundEnum;
  // Cleared before the slider moves, or the change of value could restart music for the row's
  // previous sound.
  _playingMusic = false;
  NameText.SetText(data.SoundClip);
  VolumeSlider.SetValue(data.volume);
  // Called directly as well, so the text is filled in even if the slider already stood at this
  // value.
  FollowSlider();
}

void AudioSlider::Play() {
  auto* audio = MainAudioManager::GetInstance();
  if (!audio) return;
  _playingMusic = _sound == SoundToPlayEnum::BgMusic;
  if (_playingMusic) {
    audio->PlayMusic(VolumeSlider.Value());
  } else {
    audio->PlaySound(_sound, true, VolumeSlider.Value());
  }
}

// Only music can be paused; an effect that has begun runs to its end.
void AudioSlider::Stop() {
  _playingMusic = false;
  auto* audio = MainAudioManager::GetInstance();
  if (audio && _sound == SoundToPlayEnum::BgMusic) audio->PauseMusic();
}

void AudioSlider::FollowSlider() {
  VolumeText.SetText(QString("Volume: %1").arg(VolumeSlider.Value()));
  if (_playingMusic) Play();
}

}  // namespace hearts

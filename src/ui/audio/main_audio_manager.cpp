/*
 * Plays effects and music by looking a sound up in the catalogue and passing its clip to the audio
 * output, provided the saved settings allow it. Effects end in PlayClip, while music goes through
 * PlayMusic into a fade that starts at the output's present volume. The settings live in the
 * preferences and are read at each use, so a switch must save its flag before it starts or pauses
 * anything. Without an output, sounds are skipped.
 */
#include "ui/audio/main_audio_manager.h"

#include <algorithm>

#include "platform/core/link.h"
#include "platform/core/time.h"
#include "platform/services/audio_output.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kSoundKey = "Key_sound_on";
constexpr auto kMusicKey = "Key_music_on";
constexpr double kFadeSeconds = 0.5;
// A hair under a tenth, so that rounding never swallows a coin that comes on the beat.
constexpr double kCoinGapSeconds = 0.1 - 1e-6;
constexpr double kDistributionGapSeconds = 0.125;
// The clips are balanced against each other, so one volume suits them all.
constexpr double kEffectVolume = 0.8;

std::vector<AudioData> Catalogue() {
  using enum SoundToPlayEnum;
  // Entry searches by enumerator, so the order here is free. BgMusic names no volume and takes the
  // 0.5 of AudioData.
  return {
      {ButtonClick, "ButtonClick", kEffectVolume},
      {CoinCollect, "CoinCollect", kEffectVolume},
      {Blast, "Blast", kEffectVolume},
      {CardSpread, "CardSpread", kEffectVolume},
      {CardSwap, "CardSwap", kEffectVolume},
      {GameCompleted, "GameCompleted", kEffectVolume},
      {BgMusic, "BgMusic"},
      {Notification, "Notification", kEffectVolume},
      {RoundComplete, "RoundComplete", kEffectVolume},
      {LevelUp, "LevelUp", kEffectVolume},
      {CityUnlock, "CityUnlock", kEffectVolume},
      {QueenLaugh, "QueenLaugh", kEffectVolume},
      {ShootTheMoon, "ShootTheMoon", kEffectVolume},
  };
}

AudioOutput* Output() { return Link<AudioOutput>::Get(); }

}  // namespace

MainAudioManager::MainAudioManager(bool gameHasMusic)
    : GameHasMusic(gameHasMusic), AudioDataList(Catalogue()) {}

void MainAudioManager::Play(SoundToPlayEnum sound, bool overlap) {
  if (auto* audio = GetInstance()) audio->PlaySound(sound, overlap);
}

bool MainAudioManager::IsSoundOn() const { return Preferences::GetFlag(kSoundKey, true); }

bool MainAudioManager::IsMusicOn() const { return Preferences::GetFlag(kMusicKey, true); }

// The flag is saved first because EnableMusic reads it. With sound going off and music on, that
// call pauses the music but leaves its own flag on, so turning sound on again brings the music
// back.
void MainAudioManager::EnableSound(bool enable, bool dimMusicOnEnabled) {
  Preferences::SetFlag(kSoundKey, enable);
  OnSoundStatusChanged.Raise(enable);
  if (IsMusicOn()) EnableMusic(true, dimMusicOnEnabled);
}

void MainAudioManager::EnableMusic(bool enable, bool dimOnPlay) {
  Preferences::SetFlag(kMusicKey, enable);
  if (enable && IsSoundOn()) {
    PlayMusic(dimOnPlay ? MusicDimValue : kOwnVolume);
  } else {
    PauseMusic();
  }
}

// Without overlap, the sound is dropped, not queued, while an effect is playing.
void MainAudioManager::PlaySound(SoundToPlayEnum sound, bool overlap, double volume) {
  if (!overlap && Output() && Output()->IsEffectPlaying()) return;
  if (const auto entry = Entry(sound, volume)) PlayClip(entry->SoundClip, entry->volume);
}

void MainAudioManager::PlayClip(const QString& clip, double volume) {
  if (Output() && IsSoundOn()) Output()->PlayEffect(clip, volume);
}

// With coins at 0, 0.05 and 0.1 seconds, the second falls inside the gap and is dropped, and the
// third plays. A dropped coin does not extend the gap.
void MainAudioManager::PlayCoinCollectedSound() {
  if (Time::RealSeconds() < _nextCoinSeconds) return;
  _nextCoinSeconds = Time::RealSeconds() + kCoinGapSeconds;
  PlaySound(SoundToPlayEnum::CoinCollect);
}

// Needs StartPlayingDistributionSound first, or it returns at once. Each call plays one sound and
// books the next, eight a second; switching sound off ends the chain, and switching it on again
// does not resume it.
void MainAudioManager::KeepPlayingDistributionSound() {
  if (!_isDistributing || !IsSoundOn()) return;
  PlaySound(SoundToPlayEnum::CardSpread);
  CallAfter(kDistributionGapSeconds, [this] { KeepPlayingDistributionSound(); });
}

void MainAudioManager::PlayMusic(SoundToPlayEnum musicSound, double volume) {
  const auto entry = Entry(musicSound, volume);
  if (!entry || !Output() || !GameHasMusic || !IsMusicOn() || !IsSoundOn()) return;
  // Remembered only once the music may really play, so DimMusic acts on the last track that was
  // let through.
  _musicSound = musicSound;
  FadeInOutMusic(*entry);
}

void MainAudioManager::PauseMusic() {
  // The fade goes first, or its next step would raise the volume again. The volume is left at 0,
  // so music that resumes fades in from silence.
  _fade.Stop();
  if (!Output()) return;
  Output()->SetMusicVolume(0);
  Output()->PauseMusic();
}

std::optional<AudioData> MainAudioManager::Entry(SoundToPlayEnum sound, double volume) const {
  const auto found = std::ranges::find(AudioDataList, sound, &AudioData::SoundEnum);
  if (found == AudioDataList.end() || found->SoundClip.isEmpty()) return std::nullopt;
  // An explicit 0 is above kOwnVolume and means silence, not the default. ButtonClick asked for at
  // -1 comes back at 0.8, and at 0 it comes back at 0.
  return AudioData{sound, found->SoundClip, volume > kOwnVolume ? volume : found->volume};
}

// The caller has checked that there is an output. The old fade is stopped before the new one
// starts, so two never pull at the volume together.
void MainAudioManager::FadeInOutMusic(const AudioData& music) {
  if (music.volume > 0) {
    Output()->PlayMusic(music.SoundClip);
  } else {
    Output()->StopMusic();
  }
  _fade.Stop();
  _fade = Tween::Between(Output()->MusicVolume(), std::max(music.volume, 0.0), kFadeSeconds,
                         [](double volume) { Output()->SetMusicVolume(volume); })
              .Unscaled()
              .Start(*this);
}

}  // namespace hearts

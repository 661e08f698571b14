// A scene's sound effects and music, behind the player's two settings. The music itself outlives
// the scene, so the next one fades it from where it is.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

namespace hearts {

enum class SoundToPlayEnum {
  None,
  ButtonClick,
  CoinCollect,
  Blast,
  CardSpread,
  CardSwap,
  GameCompleted,
  BgMusic,
  Notification,
  RoundComplete,
  LevelUp,
  CityUnlock,
  QueenLaugh,
  ShootTheMoon,
};

struct AudioData {
  SoundToPlayEnum SoundEnum = SoundToPlayEnum::None;
  // A file of `assets/sounds/`, named like the enumerator.
  QString SoundClip;
  double volume = 0.5;
};

class MainAudioManager : public Component, public Singleton<MainAudioManager> {
  Q_OBJECT

 public:
  // Any volume at or below this stands for the catalogue's own.
  static constexpr double kOwnVolume = -1;

  explicit MainAudioManager(bool gameHasMusic = true);

  // `PlaySound` on the scene's manager, if it has one.
  static void Play(SoundToPlayEnum sound, bool overlap = true);

  bool IsSoundOn() const;
  bool IsMusicOn() const;
  void EnableSound(bool enable, bool dimMusicOnEnabled = false);
  void EnableMusic(bool enable, bool dimOnPlay = false);

  void PlaySound(SoundToPlayEnum sound, bool overlap = true, double volume = kOwnVolume);
  // For a sound that is not in the catalogue, such as "WheelTick".
  void PlayClip(const QString& clip, double volume);
  void PlayClickSound() { PlaySound(SoundToPlayEnum::ButtonClick); }
  void PlayNotificationSound() { PlaySound(SoundToPlayEnum::Notification); }
  // At most ten a second, however many coins arrive.
  void PlayCoinCollectedSound();

  void StartPlayingDistributionSound() { _isDistributing = true; }
  void StopPlayingDistributionSound() { _isDistributing = false; }
  // Repeats the dealing sound for as long as the two calls above allow.
  void KeepPlayingDistributionSound();

  void TryPlayMusic() { PlayMusic(); }
  void PlayMusic(double volume = kOwnVolume) { PlayMusic(SoundToPlayEnum::BgMusic, volume); }
  void PlayMusic(SoundToPlayEnum musicSound, double volume = kOwnVolume);
  void DimMusic() { PlayMusic(_musicSound, MusicDimValue); }
  void PauseMusic();

  const bool GameHasMusic;
  std::vector<AudioData> AudioDataList;
  double MusicDimValue = 0.1;
  Event<bool> OnSoundStatusChanged;

 private:
  // The catalogue's entry, at the volume asked for.
  std::optional<AudioData> Entry(SoundToPlayEnum sound, double volume) const;
  void FadeInOutMusic(const AudioData& music);

  SoundToPlayEnum _musicSound = SoundToPlayEnum::BgMusic;
  Handle _fade;
  bool _isDistributing = false;
  double _nextCoinSeconds = 0;
};

}  // namespace hearts

// A loudspeaker and a motor that keep what they were asked for.
#pragma once

#include <QStringList>
#include <vector>

#include "platform/services/audio_output.h"
#include "platform/services/haptics.h"

namespace hearts {

// Effects pile up in order, so a test can check both which clips were asked for and how often; the
// volume is that of the latest one only.
struct RecordingSpeaker final : AudioOutput {
  void PlayEffect(const QString& clip, double volume) override {
    effects.append(clip);
    effectVolume = volume;
  }
  bool IsEffectPlaying() const override { return busy; }
  void PlayMusic(const QString& clip) override { music = clip; }
  void PauseMusic() override { music.clear(); }
  void StopMusic() override { music.clear(); }
  double MusicVolume() const override { return musicVolume; }
  void SetMusicVolume(double volume) override { musicVolume = volume; }
  void SetAllPaused(bool) override {}

  QStringList effects;
  double effectVolume = 0;
  // Nothing here sets it: a test does, to pose as a speaker with an effect still sounding.
  bool busy = false;
  // Empty while none plays.
  QString music;
  double musicVolume = 0;
};

// Presets are kept even while `enabled` is false, so a test sees what was asked for whatever the
// switch says.
struct RecordingMotor final : Haptics {
  void SetEnabled(bool on) override { enabled = on; }
  void Play(HapticPreset preset) override { presets.push_back(preset); }
  // Only the number of calls is kept; the three arguments are dropped.
  void PlayConstant(double, double, double) override { ++clicks; }

  bool enabled = false;
  std::vector<HapticPreset> presets;
  int clicks = 0;
};

}  // namespace hearts

// Adds the music and every sounding effect up into one endless stream of samples.
#pragma once

#include <QIODevice>
#include <vector>

#include "platform/services/wave_clip.h"

namespace hearts {

class SoundMixer final : public QIODevice {
 public:
  SoundMixer() { open(ReadOnly | Unbuffered); }

  void AddEffect(const WaveClip& clip, double volume) { _effects.push_back({clip, volume}); }
  void StopEffects() { _effects.clear(); }
  // Loops `clip` from its beginning.
  void SetMusic(const WaveClip& clip) { _music = {clip}; }
  // Music that does not play keeps its place.
  void SetMusicState(bool playing, double volume);
  bool IsSilent() const { return _effects.empty() && !_musicPlaying; }

  bool isSequential() const override { return true; }

 private:
  struct Voice {
    WaveClip clip;
    double volume = 0;
    qsizetype next = 0;

    bool HasEnded() const { return next >= clip.samples.size(); }
    double Take() { return HasEnded() ? 0 : clip.samples.at(next++) * volume; }
  };

  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char*, qint64) override { return -1; }

  std::vector<Voice> _effects;
  Voice _music;
  bool _musicPlaying = false;
};

}  // namespace hearts

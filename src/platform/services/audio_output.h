// The loudspeaker: any number of effects at once, and one looping piece of music that outlives
// scenes. A clip is the name of a file in `assets/sounds/`, and a volume runs from 0 to 1.
#pragma once

#include <QString>

namespace hearts {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void PlayEffect(const QString& clip, double volume) = 0;
  virtual bool IsEffectPlaying() const = 0;

  // Carries on from where it is if `clip` is already playing or paused.
  virtual void PlayMusic(const QString& clip) = 0;
  virtual void PauseMusic() = 0;
  virtual void StopMusic() = 0;
  virtual double MusicVolume() const = 0;
  virtual void SetMusicVolume(double volume) = 0;

  // While everything is paused, as for an advertisement, the music waits and effects are dropped.
  virtual void SetAllPaused(bool paused) = 0;
};

}  // namespace hearts

// Sound through Qt Multimedia. The device is worked from a thread of its own, which starts with the
// first sound: a slow or missing sound server holds up no frame, and a slow frame starves no music.
// The device is let go in silence.
#pragma once

#include <QHash>
#include <QThread>
#include <functional>

#include "platform/core/owner.h"
#include "platform/services/audio_output.h"
#include "platform/services/wave_clip.h"

namespace hearts {

class QtAudioOutput final : public AudioOutput {
 public:
  QtAudioOutput();
  ~QtAudioOutput() override;

  void PlayEffect(const QString& clip, double volume) override;
  bool IsEffectPlaying() const override;
  void PlayMusic(const QString& clip) override;
  void PauseMusic() override;
  void StopMusic() override;
  double MusicVolume() const override { return _music.volume; }
  void SetMusicVolume(double volume) override;
  void SetAllPaused(bool paused) override;

 private:
  class Speaker;
  struct Music {
    QString clip;
    double volume = 0;
    bool playing = false;
  };

  bool IsSilenced() const;
  void FollowSilence();
  void SendMusic();
  void Send(std::function<void(Speaker&)> command);

  QThread _thread;
  // Lives on the thread, which deletes it when it ends.
  Speaker* _speaker = nullptr;
  Music _music;
  QHash<QString, WaveClip> _effects;
  double _effectsEndSeconds = 0;
  bool _allPaused = false;
  Owner _listening;
};

}  // namespace hearts

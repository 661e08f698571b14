// A row for developers, to audition one sound of the catalogue at any volume.
#pragma once

#include "platform/scene/elements.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {

class AudioSlider : public Element {
  Q_OBJECT

 public:
  AudioSlider();

  HEARTS_PART(Label, NameText)
  HEARTS_PART(Label, VolumeText)
  HEARTS_PART(Slider, VolumeSlider)
  HEARTS_PART(Button, PlayButton)
  HEARTS_PART(Button, StopButton)

  void SetData(const AudioData& data);

 private:
  void Play();
  void Stop();
  void FollowSlider();

  SoundToPlayEnum _sound = SoundToPlayEnum::None;
  bool _playingMusic = false;
};

}  // namespace hearts

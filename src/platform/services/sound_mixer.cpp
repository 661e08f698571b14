/*
 * Fills each read sample by sample: one step of the looped music plus one of every effect, summed
 * and narrowed to 16 bits.
 */
#include "platform/services/sound_mixer.h"

#include <cstring>

#include "platform/core/numbers.h"

namespace hearts {

void SoundMixer::SetMusicState(bool playing, double volume) {
  _musicPlaying = playing;
  _music.volume = volume;
}

qint64 SoundMixer::readData(char* data, qint64 size) {
  constexpr qint64 kSampleBytes = sizeof(qint16);
  size -= size % kSampleBytes;
  for (qint64 at = 0; at < size; at += kSampleBytes) {
    // An empty clip still counts as ended after the rewind and adds 0.
    if (_music.HasEnded()) _music.next = 0;
    double sum = _musicPlaying ? _music.Take() : 0;
    for (Voice& effect : _effects) sum += effect.Take();
    const auto sample = Saturate<qint16>(sum);
    std::memcpy(data + at, &sample, kSampleBytes);
  }
  std::erase_if(_effects, [](const Voice& effect) { return effect.HasEnded(); });
  return size;
}

}  // namespace hearts

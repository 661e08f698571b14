/*
 * Reads samples from a SoundMixer and compares them with sums worked out by hand.
 */
#include "platform/services/sound_mixer.h"

#include <gmock/gmock.h>

namespace hearts {
namespace {

using testing::ElementsAre;

std::vector<qint16> Listen(SoundMixer& mixer, int count) {
  std::vector<qint16> samples(count);
  // The length is in bytes, two for each sample.
  mixer.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
  return samples;
}

TEST(SoundMixer, MusicLoopsUnderEffectsAndKeepsItsPlaceInAPause) {
  SoundMixer mixer;
  mixer.SetMusic({{10, 20, 30}});
  mixer.SetMusicState(true, 0.5);
  mixer.AddEffect({{100, 30'000}}, 1);
  mixer.AddEffect({{0, 30'000}}, 1);
  // Music at half volume gives 5, 10, 15 and 5 again; 10 + 30,000 + 30,000 is cut to 32,767.
  EXPECT_THAT(Listen(mixer, 4), ElementsAre(105, 32'767, 15, 5));

  mixer.SetMusicState(false, 0.5);
  EXPECT_THAT(Listen(mixer, 2), ElementsAre(0, 0));
  EXPECT_TRUE(mixer.IsSilent());
  mixer.SetMusicState(true, 1);
  EXPECT_THAT(Listen(mixer, 2), ElementsAre(20, 30));
}

}  // namespace
}  // namespace hearts

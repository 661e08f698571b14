/*
 * Tests the music, the effects and their switches against a recording speaker, whose fields hold
 * the music, its volume and the effects played. Volumes change gradually, so a test waits before
 * it reads the one that it expects.
 */
#include "platform/core/link.h"
#include "platform/services/wave_clip.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"
#include "ui/audio/audio_switches.h"
#include "ui/audio/main_audio_manager.h"
#include "ui/recording_outputs.h"

namespace hearts {
namespace {

struct SoundingScene : Scene {
  MainAudioManager& audio = Add<MainAudioManager>();
  ToggleSound& sound = Add<ToggleSound>(/*dimMusicOnSoundEnabled=*/true);
  ToggleMusic& music = Add<ToggleMusic>();
};

struct Audio : RunTest {
  // Must stay above the scene: members are made in this order, and the scene should find this
  // speaker installed.
  RecordingSpeaker& speaker = Link<AudioOutput>::Install<RecordingSpeaker>();
  SoundingScene& scene = LoadScene<SoundingScene>();
};

TEST_F(Audio, EverySoundOfTheCatalogueIsPackaged) {
  // The list has as many entries as the value of ShootTheMoon, so the two must grow together.
  EXPECT_EQ(std::ssize(scene.audio.AudioDataList), static_cast<int>(SoundToPlayEnum::ShootTheMoon));
  for (const AudioData& entry : scene.audio.AudioDataList) {
    EXPECT_GT(WaveClip::Load(entry.SoundClip).Seconds(), 0) << entry.SoundClip.toStdString();
  }
  EXPECT_EQ(WaveClip::Load("Missing").Seconds(), 0);
}

TEST_F(Audio, MusicCarriesOnIntoTheNextSceneWhichDimsIt) {
  scene.audio.TryPlayMusic();
  Wait(0.6);
  EXPECT_EQ(speaker.musicVolume, 0.5);

  LoadScene<SoundingScene>("table").audio.DimMusic();
  // The next scene takes the music over at the volume it had and dims it from there, without a
  // jump.
  EXPECT_EQ(speaker.musicVolume, 0.5);
  Wait(0.6);
  EXPECT_EQ(speaker.musicVolume, 0.1);
  EXPECT_EQ(speaker.music, "BgMusic");
}

TEST_F(Audio, SwitchingSoundOffSilencesTheMusicAndGreysItsSwitch) {
  scene.audio.TryPlayMusic();
  Wait(0.2);
  scene.sound.Click();
  // Dimming while the sound is off must not make the music heard again.
  scene.audio.DimMusic();
  Wait(0.6);
  EXPECT_EQ(speaker.music, "");
  EXPECT_EQ(speaker.musicVolume, 0);
  EXPECT_FALSE(scene.music.Interactable());
  EXPECT_EQ(scene.music.Opacity(), 0.6);
  EXPECT_EQ(Preferences::GetInt("Key_sound_on", -1), 0);

  scene.sound.Click();
  Wait(0.6);
  EXPECT_EQ(speaker.music, "BgMusic");
  // The music returns at the dimmed 0.1 and not at 0.5. Of the two clicks only one is heard.
  EXPECT_EQ(speaker.musicVolume, 0.1);
  EXPECT_EQ(speaker.effects, QStringList{"ButtonClick"});
}

TEST_F(Audio, EffectsDoNotPileUp) {
  // Ten calls at the same moment give one sound, and a call 0.1 s later gives the second. While
  // the speaker is busy, CardSwap is dropped because it may not overlap, but Blast may.
  for (int coin = 0; coin < 10; ++coin) scene.audio.PlayCoinCollectedSound();
  Wait(0.1);
  scene.audio.PlayCoinCollectedSound();
  speaker.busy = true;
  scene.audio.PlaySound(SoundToPlayEnum::CardSwap, /*overlap=*/false);
  scene.audio.PlaySound(SoundToPlayEnum::Blast, true, 0.2);
  EXPECT_EQ(speaker.effects, (QStringList{"CoinCollect", "CoinCollect", "Blast"}));
  EXPECT_EQ(speaker.effectVolume, 0.2);
}

TEST_F(Audio, TheDealingSoundRepeatsUntilItIsStopped) {
  scene.audio.StartPlayingDistributionSound();
  scene.audio.KeepPlayingDistributionSound();
  Wait(0.3);
  scene.audio.StopPlayingDistributionSound();
  Wait(1);
  // Three in the 0.3 s before the stop, and none in the second after it.
  EXPECT_EQ(speaker.effects, QStringList(3, "CardSpread"));
}

}  // namespace
}  // namespace hearts

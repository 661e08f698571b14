/*
 * Plays effects and one piece of music through a single mono stream. The public methods keep the
 * wanted state on the caller's thread and send commands to a Speaker on a thread of its own, which
 * owns the mixer and the sink. Pausing and loss of focus are worked into those commands before
 * they are sent.
 */
#include "platform/services/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/sound_mixer.h"

namespace hearts {
namespace {

// Short enough for a click to answer its tap at once.
constexpr qint64 kBufferMicroseconds = 60'000;
constexpr std::chrono::seconds kSilenceCheckInterval{1};

}  // namespace

// Effects are mixed into the music's stream because `QSoundEffect` closes its own before the sound
// server has played it out, which swallows a short click whole.
class QtAudioOutput::Speaker final : public QObject {
 public:
  Speaker() { connect(&_silenceCheck, &QTimer::timeout, this, &Speaker::CloseIfSilent); }

  void PlayEffect(const WaveClip& clip, double volume) {
    if (Open()) _mixer.AddEffect(clip, volume);
  }

  void StopEffects() { _mixer.StopEffects(); }

  void Follow(const Music& music) {
    const bool playing = music.playing && Open();
    // A clip chosen while silenced is loaded only once it can be heard, while an empty clip goes
    // through at once so that StopMusic drops the old one. The same clip is not set again, so
    // resuming doesn't reload it.
    if ((playing || music.clip.isEmpty()) && music.clip != _musicClip) {
      _musicClip = music.clip;
      _mixer.SetMusic(WaveClip::Load(music.clip));
    }
    _mixer.SetMusicState(playing, music.volume);
  }

 private:
  // False without a sound device.
  bool Open() {
    _wasSilent = false;
    if (_sink && _sink->state() != QAudio::StoppedState) return true;
    if (QMediaDevices::defaultAudioOutput().isNull()) return false;

    QAudioFormat format;
    format.setSampleRate(WaveClip::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Effects left over from a stopped sink would otherwise sound late, when the new one starts.
    _mixer.StopEffects();
    _sink = std::make_unique<QAudioSink>(format);
    _sink->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    _sink->start(&_mixer);
    _silenceCheck.start(kSilenceCheckInterval);
    return true;
  }

  // Only at the second silent check, by when the last sound has left the buffers.
  void CloseIfSilent() {
    // The exchange yields the previous check's result: the first silent check only sets the flag
    // and the second closes the sink. Open clears the flag, so a new sound starts the count
    // afresh.
    if (!std::exchange(_wasSilent, _mixer.IsSilent())) return;
    _sink.reset();
    _silenceCheck.stop();
  }

  // Declared before _sink, so it is destroyed after the sink that reads from it.
  SoundMixer _mixer;
  QString _musicClip;
  std::unique_ptr<QAudioSink> _sink;
  // As a child of the speaker the timer moves to the audio thread with it.
  QTimer _silenceCheck{this};
  bool _wasSilent = false;
};

QtAudioOutput::QtAudioOutput() {
  Device::Get().OnFocusChanged.Listen(_listening, [this](bool) { FollowSilence(); });
}

QtAudioOutput::~QtAudioOutput() {
  _thread.quit();
  // Waits until the thread has ended, so that no command is still running when the members go.
  _thread.wait();
}

void QtAudioOutput::PlayEffect(const QString& clip, double volume) {
  if (IsSilenced()) return;
  if (!_effects.contains(clip)) _effects.insert(clip, WaveClip::Load(clip));
  const WaveClip wave = _effects.value(clip);
  // Keeps the latest end: a 2 s effect begun at 10 and a 0.5 s one begun at 11 give 12, not 11.5.
  _effectsEndSeconds = std::max(_effectsEndSeconds, Time::RealSeconds() + wave.Seconds());
  Send([wave, volume](Speaker& speaker) { speaker.PlayEffect(wave, volume); });
}

bool QtAudioOutput::IsEffectPlaying() const { return Time::RealSeconds() < _effectsEndSeconds; }

void QtAudioOutput::PlayMusic(const QString& clip) {
  _music.clip = clip;
  _music.playing = true;
  SendMusic();
}

void QtAudioOutput::PauseMusic() {
  _music.playing = false;
  SendMusic();
}

void QtAudioOutput::StopMusic() {
  _music.clip.clear();
  PauseMusic();
}

void QtAudioOutput::SetMusicVolume(double volume) {
  _music.volume = volume;
  SendMusic();
}

void QtAudioOutput::SetAllPaused(bool paused) {
  _allPaused = paused;
  FollowSilence();
}

bool QtAudioOutput::IsSilenced() const { return _allPaused || !Device::Get().IsFocused(); }

void QtAudioOutput::FollowSilence() {
  if (_speaker && IsSilenced()) Send(&Speaker::StopEffects);
  SendMusic();
}

void QtAudioOutput::SendMusic() {
  // Only the copy is silenced. _music keeps the wish to play, so the music resumes when the
  // silence ends.
  Music heard = _music;
  heard.playing = heard.playing && !IsSilenced();
  // Without a speaker nothing can be sounding, so a silent state doesn't start the thread.
  if (_speaker || heard.playing) Send([heard](Speaker& speaker) { speaker.Follow(heard); });
}

void QtAudioOutput::Send(std::function<void(Speaker&)> command) {
  if (!_speaker) {
    // Has no parent, because Qt won't move an object with a parent to another thread; it is
    // deleted when the thread finishes.
    _speaker = new Speaker;
    _speaker->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _speaker, &QObject::deleteLater);
    _thread.start();
  }
  // The speaker lives on another thread, so Qt queues the command there and the caller doesn't
  // wait.
  QMetaObject::invokeMethod(
      _speaker, [speaker = _speaker, command = std::move(command)] { command(*speaker); });
}

}  // namespace hearts

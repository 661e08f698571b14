#include "platform/services/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/wave_clip.h"

namespace hearts {
namespace {

constexpr std::size_t kMaxVoicesPerClip = 4;
// Short enough for a fade to sound smooth.
constexpr qint64 kMusicBufferMicroseconds = 150'000;

bool HasSoundDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

// Gives the same samples over and over.
class EndlessSamples final : public QIODevice {
 public:
  explicit EndlessSamples(QByteArray samples) : _samples(std::move(samples)) {
    open(ReadOnly | Unbuffered);
  }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return _samples.size(); }

 private:
  qint64 readData(char* data, qint64 size) override {
    for (qint64 given = 0; given < size;) {
      const qint64 run = std::min<qint64>(size - given, _samples.size() - _next);
      std::copy_n(_samples.constData() + _next, run, data + given);
      given += run;
      _next = (_next + run) % _samples.size();
    }
    return size;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  QByteArray _samples;
  qint64 _next = 0;
};

}  // namespace

class QtAudioOutput::Speaker final : public QObject {
 public:
  void PlayEffect(const QString& clip, double volume) {
    if (!HasSoundDevice()) return;
    auto& voices = _voices[clip];
    auto idle = std::ranges::find_if(voices, [](const auto& voice) { return !voice->isPlaying(); });
    if (idle == voices.end()) {
      if (voices.size() == kMaxVoicesPerClip) return;
      idle = voices.insert(idle, std::make_unique<QSoundEffect>());
      (*idle)->setSource(QUrl("qrc" + WaveClip::FileOf(clip)));
    }
    (*idle)->setVolume(static_cast<float>(volume));
    (*idle)->play();
  }

  void StopEffects() {
    for (const auto& [clip, voices] : _voices) {
      for (const auto& voice : voices) voice->stop();
    }
  }

  void Follow(const Music& music) {
    if (music.clip != _musicClip) Load(music.clip);
    // A suspended sink would keep the sound server awake, so a pause keeps only the place.
    if (!music.playing || !_musicSamples) {
      _musicSink.reset();
    } else if (_musicSink) {
      _musicSink->setVolume(music.volume);
    } else if (HasSoundDevice()) {
      _musicSink = std::make_unique<QAudioSink>(_musicFormat);
      _musicSink->setBufferSize(_musicFormat.bytesForDuration(kMusicBufferMicroseconds));
      _musicSink->setVolume(music.volume);
      _musicSink->start(_musicSamples.get());
    }
  }

 private:
  void Load(const QString& clip) {
    _musicClip = clip;
    _musicSink.reset();
    _musicSamples.reset();
    if (const auto wave = WaveClip::Load(clip)) {
      _musicFormat = wave->format;
      _musicSamples = std::make_unique<EndlessSamples>(wave->samples);
    }
  }

  std::map<QString, std::vector<std::unique_ptr<QSoundEffect>>> _voices;
  QString _musicClip;
  QAudioFormat _musicFormat;
  std::unique_ptr<EndlessSamples> _musicSamples;
  std::unique_ptr<QAudioSink> _musicSink;
};

QtAudioOutput::QtAudioOutput() {
  Device::Get().OnFocusChanged.Listen(_listening, [this](bool) { FollowSilence(); });
}

QtAudioOutput::~QtAudioOutput() {
  _thread.quit();
  _thread.wait();
}

void QtAudioOutput::PlayEffect(const QString& clip, double volume) {
  if (IsSilenced()) return;
  _effectsEndSeconds = std::max(_effectsEndSeconds, Time::RealSeconds() + SecondsOf(clip));
  Send([clip, volume](Speaker& speaker) { speaker.PlayEffect(clip, volume); });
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

double QtAudioOutput::SecondsOf(const QString& clip) {
  if (!_clipSeconds.contains(clip)) {
    const auto wave = WaveClip::Load(clip);
    _clipSeconds.insert(clip, wave ? wave->Seconds() : 0);
  }
  return _clipSeconds.value(clip);
}

void QtAudioOutput::FollowSilence() {
  if (_speaker && IsSilenced()) Send(&Speaker::StopEffects);
  SendMusic();
}

void QtAudioOutput::SendMusic() {
  Music heard = _music;
  heard.playing = heard.playing && !IsSilenced();
  if (_speaker || heard.playing) Send([heard](Speaker& speaker) { speaker.Follow(heard); });
}

void QtAudioOutput::Send(std::function<void(Speaker&)> command) {
  if (!_speaker) {
    _speaker = new Speaker;
    _speaker->moveToThread(&_thread);
    QObject::connect(&_thread, &QThread::finished, _speaker, &QObject::deleteLater);
    _thread.start();
  }
  QMetaObject::invokeMethod(
      _speaker, [speaker = _speaker, command = std::move(command)] { command(*speaker); });
}

}  // namespace hearts

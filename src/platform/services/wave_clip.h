// The samples of a packaged sound: a WAV file of 16-bit PCM.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace hearts {

struct WaveClip {
  static QString FileOf(const QString& clip);
  // Nothing for a clip that is missing, empty or in another format.
  static std::optional<WaveClip> Load(const QString& clip);

  double Seconds() const;

  QAudioFormat format;
  QByteArray samples;
};

}  // namespace hearts

// The samples of a packaged sound. Every one is a WAV file of 16-bit mono PCM at the same rate.
#pragma once

#include <QList>
#include <QString>

namespace hearts {

struct WaveClip {
  static constexpr int kSampleRate = 22'050;

  // Empty for a clip that is missing or in another format.
  static WaveClip Load(const QString& clip);

  double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

  QList<qint16> samples;
};

}  // namespace hearts

/*
 * Walks the chunks of a WAV file, gives up on a format chunk that IsOurFormat refuses, and copies
 * the data chunk into samples in the machine's byte order.
 */
#include "platform/services/wave_clip.h"

#include <QFile>
#include <QtEndian>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

constexpr int kFileHeaderBytes = 12;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;

bool IsOurFormat(const QByteArray& chunk) {
  // The fields below reach up to byte 15, so a shorter chunk would be read past its end.
  if (chunk.size() < kFormatBytes) return false;
  const auto field = [&chunk](int at) { return qFromLittleEndian<quint16>(chunk.data() + at); };
  const bool isMonoPcm16 = field(0) == 1 && field(2) == 1 && field(14) == 16;
  return isMonoPcm16 && qFromLittleEndian<qint32>(chunk.data() + 4) == WaveClip::kSampleRate;
}

}  // namespace

WaveClip WaveClip::Load(const QString& clip) {
  QFile file(Assets::PathOf("sounds/" + clip + ".wav"));
  if (!file.open(QIODevice::ReadOnly) || !file.read(kFileHeaderBytes).endsWith("WAVE")) return {};

  WaveClip wave;
  while (file.bytesAvailable() >= kChunkHeaderBytes) {
    const QByteArray header = file.read(kChunkHeaderBytes);
    const qint64 size = qFromLittleEndian<quint32>(header.data() + 4);
    const QByteArray chunk = file.read(std::min(size, file.bytesAvailable()));
    if (header.startsWith("fmt ") && !IsOurFormat(chunk)) return {};
    if (header.startsWith("data")) {
      // An odd last byte is dropped: 7 bytes give 3 samples.
      wave.samples.resize(chunk.size() / 2);
      qFromLittleEndian<qint16>(chunk.data(), wave.samples.size(), wave.samples.data());
    }
    // Chunks start at even offsets, so a pad byte follows one of odd size.
    file.skip(size % 2);
  }
  return wave;
}

}  // namespace hearts

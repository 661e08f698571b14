#include "platform/services/wave_clip.h"

#include <QFile>
#include <QtEndian>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

constexpr int kFileHeaderBytes = 12;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;

QAudioFormat ReadFormat(const QByteArray& chunk) {
  if (chunk.size() < kFormatBytes) return {};
  const auto field = [&chunk](int at) { return qFromLittleEndian<quint16>(chunk.data() + at); };
  const bool isPcm16 = field(0) == 1 && field(14) == 16;
  QAudioFormat format;
  format.setChannelCount(field(2));
  format.setSampleRate(qFromLittleEndian<qint32>(chunk.data() + 4));
  format.setSampleFormat(isPcm16 ? QAudioFormat::Int16 : QAudioFormat::Unknown);
  return format;
}

}  // namespace

QString WaveClip::FileOf(const QString& clip) { return Assets::PathOf("sounds/" + clip + ".wav"); }

std::optional<WaveClip> WaveClip::Load(const QString& clip) {
  QFile file(FileOf(clip));
  if (!file.open(QIODevice::ReadOnly) || !file.read(kFileHeaderBytes).endsWith("WAVE")) return {};

  WaveClip wave;
  while (file.bytesAvailable() >= kChunkHeaderBytes) {
    const QByteArray header = file.read(kChunkHeaderBytes);
    const qint64 size = qFromLittleEndian<quint32>(header.data() + 4);
    const QByteArray chunk = file.read(std::min(size, file.bytesAvailable()));
    if (header.startsWith("fmt ")) wave.format = ReadFormat(chunk);
    if (header.startsWith("data")) wave.samples = chunk;
    file.skip(size % 2);
  }
  if (!wave.format.isValid() || wave.samples.isEmpty()) return {};
  return wave;
}

double WaveClip::Seconds() const {
  return static_cast<double>(samples.size()) / format.bytesPerFrame() / format.sampleRate();
}

}  // namespace hearts

#include "platform/view/picture_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>
#include <span>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

constexpr qsizetype kCacheBytes = 12 << 20;
// Out of the same budget, so that keeping costs no memory: enough for a 1280 x 720 backdrop.
constexpr qsizetype kKeptBytes = kCacheBytes / 2;
constexpr QStringView kKept = u"kept/";
constexpr QSize kLargest(4096, 4096);

QSize Fit(QSize natural, QSize box) {
  return natural.scaled(box.boundedTo(kLargest), Qt::KeepAspectRatio).expandedTo({1, 1});
}

bool IsOpaque(const QImage& image) {
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                         static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Rasterise(const QString& file, QSize box) {
  if (!file.endsWith(".svg")) {
    QImageReader reader(file);
    reader.setScaledSize(Fit(reader.size(), box));
    return reader.read();
  }
  QSvgRenderer svg(file);
  if (!svg.isValid()) return {};
  QImage image(Fit(svg.viewBox().size(), box), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  // A picture without an alpha channel is drawn without blending, which a backdrop gains most from.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace

PictureProvider::PictureProvider()
    : QQuickImageProvider(Image), _recent(kCacheBytes), _kept(kKeptBytes) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size,
                                     const QSize& /*requestedSize*/) {
  const bool keep = id.startsWith(kKept);
  const QString picture = keep ? id.sliced(kKept.size()) : id;
  QCache<QString, QImage>& cache = keep ? _kept : _recent;
  QMutexLocker lock(&_mutex);
  QImage image;
  if (const QImage* cached = cache.object(picture)) {
    image = *cached;
  } else {
    lock.unlock();
    const QSize box(picture.section('/', 0, 0).toInt(), picture.section('/', 1, 1).toInt());
    const Sprite sprite = QUrl::fromPercentEncoding(picture.section('/', 2).toUtf8());
    image = Rasterise(Assets::FileOf(sprite), box);
    lock.relock();
    cache.insert(picture, new QImage(image), image.sizeInBytes());
    _recent.setMaxCost(kCacheBytes - _kept.totalCost());
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace hearts

#include "platform/view/picture_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

constexpr qsizetype kCacheBytes = 12 << 20;
constexpr QSize kLargest(4096, 4096);

QSize Fit(QSize natural, QSize box) {
  return natural.scaled(box.boundedTo(kLargest), Qt::KeepAspectRatio).expandedTo({1, 1});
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
  return image;
}

}  // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(Image), _recent(kCacheBytes) {}

QImage PictureProvider::requestImage(const QString& id, QSize* size,
                                     const QSize& /*requestedSize*/) {
  QMutexLocker lock(&_mutex);
  QImage image;
  if (const QImage* kept = _recent.object(id)) {
    image = *kept;
  } else {
    lock.unlock();
    const QSize box(id.section('/', 0, 0).toInt(), id.section('/', 1, 1).toInt());
    image = Rasterise(Assets::FileOf(QUrl::fromPercentEncoding(id.section('/', 2).toUtf8())), box);
    lock.relock();
    _recent.insert(id, new QImage(image), image.sizeInBytes());
  }
  if (size) *size = image.size();
  return image;
}

}  // namespace hearts

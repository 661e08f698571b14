#include "platform/view/picture_provider.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QUrl>
#include <algorithm>
#include <span>
#include <utility>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

// Enough for a 1280 x 720 backdrop.
constexpr qsizetype kKeptBytes = 6 << 20;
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

// `picture` is the box, then the sprite.
QImage Rasterise(const QString& picture) {
  const QSize box(picture.section('/', 0, 0).toInt(), picture.section('/', 1, 1).toInt());
  const Sprite sprite = QUrl::fromPercentEncoding(picture.section('/', 2).toUtf8());
  return Rasterise(Assets::FileOf(sprite), box);
}

}  // namespace

PictureTexture::PictureTexture(QString picture, QImage image)
    : _picture(std::move(picture)),
      _size(image.size()),
      _bytes(static_cast<int>(image.sizeInBytes())),
      _image(std::move(image)) {}

QSGTexture* PictureTexture::createTexture(QQuickWindow* window) const {
  QMutexLocker lock(&_mutex);
  const QImage image = _image.isNull() ? Rasterise(_picture) : std::exchange(_image, {});
  lock.unlock();
  return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
}

QImage PictureTexture::image() const {
  const QMutexLocker lock(&_mutex);
  return _image;
}

PictureProvider::PictureProvider() : QQuickImageProvider(Texture), _kept(kKeptBytes) {}

QQuickTextureFactory* PictureProvider::requestTexture(const QString& id, QSize* size,
                                                      const QSize& /*requestedSize*/) {
  const bool keep = id.startsWith(kKept);
  const QString picture = keep ? id.sliced(kKept.size()) : id;
  QImage image;
  if (keep) {
    QMutexLocker lock(&_mutex);
    if (const QImage* cached = _kept.object(picture)) {
      image = *cached;
    } else {
      lock.unlock();
      image = Rasterise(picture);
      lock.relock();
      _kept.insert(picture, new QImage(image), image.sizeInBytes());
    }
  } else {
    image = Rasterise(picture);
  }
  if (image.isNull()) return nullptr;
  if (size) *size = image.size();
  return new PictureTexture(picture, std::move(image));
}

}  // namespace hearts

#include "platform/view/picture_provider.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "platform/storage/assets.h"

namespace hearts {
namespace {

// Enough for a 1280 x 720 backdrop.
constexpr qsizetype kKeptBytes = 6 << 20;
constexpr QStringView kKept = u"kept/";
constexpr QSize kLargest(4096, 4096);
// The C library gives each thread that allocates a heap of its own, and what a picture leaves in a
// worker's heap stays scattered there: with a worker for every core, what the game held grew by a
// tenth or more over fifty games. Two keep it flat, and still rasterise the splash's pictures well
// within the time that the graphics driver takes to load, and a panel's within a frame or two.
constexpr int kWorkers = 2;

qsizetype BytesOf(QSize size) { return qsizetype{size.width()} * size.height() * 4; }

bool IsSvg(const QString& file) { return file.endsWith(".svg"); }

// The size that an SVG gives itself: its view box, which every picture of the game has. Only the
// opening tag is read, so that the whole drawing is parsed only on a worker.
QSize SvgSize(const QString& file) {
  QFile svg(file);
  if (!svg.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&svg);
  if (!reader.readNextStartElement() || reader.name() != u"svg") return {};
  static const QRegularExpression kSeparators("[\\s,]+");
  const QStringList box =
      reader.attributes().value("viewBox").toString().split(kSeparators, Qt::SkipEmptyParts);
  return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()).toSize() : QSize();
}

// The size at which the picture is drawn into the box: as large as fits, in its own proportions.
// Empty for a picture that cannot be read.
QSize SizeOf(const QString& file, QSize box) {
  const QSize natural = IsSvg(file) ? SvgSize(file) : QImageReader(file).size();
  if (natural.isEmpty() || box.isEmpty()) return {};
  return natural.scaled(box.boundedTo(kLargest), Qt::KeepAspectRatio).expandedTo({1, 1});
}

bool IsOpaque(const QImage& image) {
  const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                         static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb));
  return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// None if the file cannot be drawn after all.
QImage Draw(const PictureSource& source) {
  if (!IsSvg(source.file)) {
    QImageReader reader(source.file);
    reader.setScaledSize(source.size);
    return reader.read();
  }
  QSvgRenderer svg(source.file);
  if (!svg.isValid()) return {};
  QImage image(source.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  painter.end();
  // A picture without an alpha channel is drawn without blending, which a backdrop gains most from.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

}  // namespace

PictureTexture::PictureTexture(PictureSource source, Rasterised picture)
    : _source(std::move(source)), _picture(std::move(picture)) {}

QSGTexture* PictureTexture::createTexture(QQuickWindow* window) const {
  QMutexLocker lock(&_mutex);
  const std::optional<Rasterised> picture = std::exchange(_picture, std::nullopt);
  lock.unlock();
  QImage image = picture ? picture->get() : Draw(_source);
  if (image.isNull()) {
    qWarning("The picture %s cannot be drawn.", qUtf8Printable(_source.file));
    // Shows nothing, and is made once rather than in every frame.
    image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }
  return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
}

int PictureTexture::textureByteCount() const { return static_cast<int>(BytesOf(_source.size)); }

QImage PictureTexture::image() const {
  const QMutexLocker lock(&_mutex);
  const bool done =
      _picture && _picture->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return done ? _picture->get() : QImage();
}

PictureProvider::PictureProvider() : QQuickImageProvider(Texture), _kept(kKeptBytes) {
  _workers.setMaxThreadCount(kWorkers);
}

QQuickTextureFactory* PictureProvider::requestTexture(const QString& id, QSize* size,
                                                      const QSize& /*requestedSize*/) {
  const bool keep = id.startsWith(kKept);
  // The box, then the sprite.
  const QString picture = keep ? id.sliced(kKept.size()) : id;
  const QSize box(picture.section('/', 0, 0).toInt(), picture.section('/', 1, 1).toInt());
  const Sprite sprite = QUrl::fromPercentEncoding(picture.section('/', 2).toUtf8());
  PictureSource source{.file = Assets::FileOf(sprite)};
  source.size = SizeOf(source.file, box);
  if (source.size.isEmpty()) return nullptr;

  std::optional<Rasterised> rasterised;
  if (keep) {
    const QMutexLocker lock(&_mutex);
    if (const Rasterised* cached = _kept.object(picture)) {
      rasterised = *cached;
    } else {
      rasterised = Rasterise(source);
      _kept.insert(picture, new Rasterised(*rasterised), BytesOf(source.size));
    }
  }
  if (size) *size = source.size;
  return new PictureTexture(source, rasterised ? *rasterised : Rasterise(source));
}

bool PictureProvider::WaitUntilDrawn(std::chrono::milliseconds longest) {
  const QDeadlineTimer deadline(longest);
  const QMutexLocker lock(&_drawingMutex);
  while (_drawing > 0) {
    if (!_allDrawn.wait(&_drawingMutex, deadline)) return false;
  }
  return true;
}

Rasterised PictureProvider::Rasterise(const PictureSource& source) {
  auto drawing = std::make_shared<std::packaged_task<QImage()>>([source] { return Draw(source); });
  Rasterised picture = drawing->get_future().share();
  {
    const QMutexLocker lock(&_drawingMutex);
    ++_drawing;
  }
  _workers.start([this, drawing] {
    (*drawing)();
    const QMutexLocker lock(&_drawingMutex);
    if (--_drawing == 0) _allDrawn.wakeAll();
  });
  return picture;
}

}  // namespace hearts

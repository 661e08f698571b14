// Serves `image://picture/<width>/<height>/<sprite>`: an SVG rasterised to fit that box, or a
// downloaded bitmap. A view gets the picture's size at once, while the picture itself is rasterised
// on one of two worker threads, and only the frame that first draws it waits for it; so the
// pictures of a new view are rasterised side by side while the view is still being made. A picture
// is held only until its texture is made, and is rasterised again if the texture must be made
// again. Those asked for as `image://picture/kept/...`, such as the backdrop that every scene
// change draws, stay rasterised across scene changes.
#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <QWaitCondition>
#include <chrono>
#include <future>
#include <optional>

namespace hearts {

// A picture file, and the size at which it is drawn.
struct PictureSource {
  QString file;
  QSize size;
};

// A picture that a worker is rasterising, or has.
using Rasterised = std::shared_future<QImage>;

// The texture of one picture. The picture goes once the texture is made from it.
class PictureTexture : public QQuickTextureFactory {
 public:
  PictureTexture(PictureSource source, Rasterised picture);

  // Waits for the picture if it is still being rasterised.
  QSGTexture* createTexture(QQuickWindow* window) const override;
  QSize textureSize() const override { return _source.size; }
  int textureByteCount() const override;
  // The picture once it is rasterised and until the texture is made, and none before or after, as
  // a factory may answer. It must not wait: Qt asks for it whenever an image item is given the
  // picture, for its colour space.
  QImage image() const override;

 private:
  const PictureSource _source;
  mutable QMutex _mutex;
  // Until the texture is made.
  mutable std::optional<Rasterised> _picture;
};

class PictureProvider : public QQuickImageProvider {
 public:
  // The name under which the engine knows it.
  static constexpr auto kName = "picture";

  PictureProvider();

  QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                       const QSize& requestedSize) override;

  // Until every picture that has been asked for is rasterised, or `longest` has passed. True if
  // they are.
  bool WaitUntilDrawn(std::chrono::milliseconds longest);

 private:
  Rasterised Rasterise(const PictureSource& source);

  QMutex _mutex;
  QCache<QString, Rasterised> _kept;
  QMutex _drawingMutex;
  QWaitCondition _allDrawn;
  int _drawing = 0;
  // Last, so that it is the first to go: it waits for its workers, which count down `_drawing`.
  QThreadPool _workers;
};

}  // namespace hearts

// Serves `image://picture/<width>/<height>/<sprite>`: an SVG rasterised to fit that box, or a
// downloaded bitmap. A picture is held only until its texture is made, and is rasterised again if
// the texture must be made again. Those asked for as `image://picture/kept/...`, such as the
// backdrop that every scene change draws, stay rasterised across scene changes.
#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>

namespace hearts {

// The texture of one picture. The picture goes once the texture is made from it.
class PictureTexture : public QQuickTextureFactory {
 public:
  // `picture` is the address without `image://picture/` and `kept/`: the box, then the sprite.
  PictureTexture(QString picture, QImage image);

  QSGTexture* createTexture(QQuickWindow* window) const override;
  QSize textureSize() const override { return _size; }
  int textureByteCount() const override { return _bytes; }
  // The picture until the texture is made, and none after it, as a factory may answer. It must be
  // cheap: Qt asks for it whenever an image item is given the picture, for its colour space.
  QImage image() const override;

 private:
  const QString _picture;
  const QSize _size;
  const int _bytes;
  mutable QMutex _mutex;
  mutable QImage _image;
};

class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider();

  QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                       const QSize& requestedSize) override;

 private:
  QMutex _mutex;
  QCache<QString, QImage> _kept;
};

}  // namespace hearts

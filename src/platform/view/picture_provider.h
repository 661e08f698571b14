// Serves `image://picture/<width>/<height>/<sprite>`: an SVG rasterised to fit that box, or a
// downloaded bitmap. Recent pictures are kept across scene changes; those asked for as
// `image://picture/kept/...` are kept apart, where the pictures of a busy screen cannot push them
// out.
#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>

namespace hearts {

class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider();

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QMutex _mutex;
  QCache<QString, QImage> _recent;
  QCache<QString, QImage> _kept;
};

}  // namespace hearts

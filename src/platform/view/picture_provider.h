// Serves `image://picture/<width>/<height>/<sprite>`: an SVG rasterised to fit that box, or a
// downloaded bitmap. Recent pictures are kept across scene changes.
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
};

}  // namespace hearts

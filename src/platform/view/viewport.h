// The window as the interface sees it: a canvas of at least 1280 x 720 units, scaled to fill the
// window, so 800x360 is a canvas of 1600 x 720 and 1024x768 one of 1280 x 960; and whether the
// window has shown its first frame.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QUrl>

#include "platform/core/event.h"

class QJSEngine;
class QQmlEngine;

namespace hearts {

class Viewport : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QSizeF canvas READ CanvasSize NOTIFY changed)
  Q_PROPERTY(double scale READ Scale NOTIFY changed)
  Q_PROPERTY(double density READ Density NOTIFY changed)
  Q_PROPERTY(bool layers READ Layers CONSTANT)

 public:
  static constexpr QSizeF kReferenceSize{1280, 720};

  static Viewport& Get();
  static Viewport* create(QQmlEngine*, QJSEngine*);

  // In window pixels, from the top left.
  QSizeF WindowSize() const { return _windowSize; }
  QRectF SafeArea() const { return QRectF(QPointF(), _windowSize).marginsRemoved(_cutouts); }

  QSizeF CanvasSize() const { return _windowSize / Scale(); }
  // Window pixels, and device pixels, to one canvas unit.
  double Scale() const;
  double Density() const { return Scale() * _pixelRatio; }

  // Where `PictureProvider` serves the sprite; empty until there is a sprite and a size. A `kept`
  // picture stays rasterised however many others are drawn after it.
  Q_INVOKABLE static QUrl pictureUrl(const QString& sprite, QSizeF size, double density,
                                     bool kept = false);
  // The device pixels that a box of canvas units covers.
  Q_INVOKABLE static QSize pixelsOf(QSizeF size, double density) {
    return (size * density).toSize();
  }

  // Whether a part that seldom changes may be drawn once, as a layer, and shown as that picture. A
  // software scene graph draws only what changed anyway, and not every layer faithfully.
  static bool Layers() { return !SoftwareSceneGraph(); }
  // Whether the scene graph draws without a graphics card's API, as the tests have it. It can be
  // told before there is a window.
  static bool SoftwareSceneGraph();

  void SetWindow(QSizeF size, double pixelRatio);
  // Before there is a window: at the pixel ratio of the screen that it will open on. Its first
  // frame is then yet to be shown.
  void SetWindowToOpen(QSizeF size);
  void SetCutouts(QMarginsF cutouts);

  // Whether the window's first frame has reached the screen. A run without a window has none to
  // wait for; in one that opens a window it is false until the window reports that frame.
  bool FirstFrameShown() const { return _firstFrameShown; }
  void ReportFrameShown();

  // The size or the safe area has changed.
  Event<> OnChanged;
  // The window's first frame has reached the screen.
  Event<> OnFirstFrameShown;

 Q_SIGNALS:
  void changed();

 private:
  // Not default-constructible, or QML would make one of its own.
  explicit Viewport(QSizeF windowSize) : _windowSize(windowSize) {}
  void Announce();

  QSizeF _windowSize;
  double _pixelRatio = 1;
  QMarginsF _cutouts;
  bool _firstFrameShown = true;
};

}  // namespace hearts

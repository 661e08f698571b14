/*
 * Keeps the window's size, pixel ratio and cutouts, and tells listeners when they change. The size
 * comes first through `SetWindowToOpen`, before there is a window, and then through `SetWindow`; a
 * new size and new cutouts alike end in `Announce`.
 */
#include "platform/view/viewport.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/core/run.h"
#include "platform/view/qml_singleton.h"

namespace hearts {

Viewport& Viewport::Get() {
  struct State {
    Viewport viewport{kReferenceSize};
  };
  return PerRun<State>().viewport;
}

Viewport* Viewport::create(QQmlEngine*, QJSEngine*) { return LendToQml(Get()); }

double Viewport::Scale() const {
  // The smaller ratio, so that the whole reference area fits: a window of twice its width and
  // three times its height gives 2.
  return std::min(_windowSize.width() / kReferenceSize.width(),
                  _windowSize.height() / kReferenceSize.height());
}

bool Viewport::SoftwareSceneGraph() {
  // Qt reads its variable only when it makes its first window.
  const QString backend = QQuickWindow::sceneGraphBackend();
  return (backend.isEmpty() ? qEnvironmentVariable("QT_QUICK_BACKEND") : backend) == u"software";
}

QUrl Viewport::pictureUrl(const QString& sprite, QSizeF size, double density, bool kept) {
  const QSize pixels = pixelsOf(size, density);
  if (sprite.isEmpty() || pixels.isEmpty()) return {};
  // Slashes in the sprite stay, as the provider takes everything after the height for its name:
  // `ui/a b`, kept, at 100 by 50 pixels ends in `kept/100/50/ui/a%20b`.
  return QString("image://picture/%1%2/%3/%4")
      .arg(kept ? "kept/" : "")
      .arg(pixels.width())
      .arg(pixels.height())
      .arg(QString(QUrl::toPercentEncoding(sprite, "/")));
}

void Viewport::SetWindow(QSizeF size, double pixelRatio) {
  // An empty size leaves the last one standing, so that the scale does not drop to zero.
  if (size.isEmpty() || (size == _windowSize && pixelRatio == _pixelRatio)) return;
  _windowSize = size;
  _pixelRatio = pixelRatio;
  Announce();
}

void Viewport::SetWindowToOpen(QSizeF size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  SetWindow(size, screen ? screen->devicePixelRatio() : 1);
  _firstFrameShown = false;
}

void Viewport::ReportFrameShown() {
  if (std::exchange(_firstFrameShown, true)) return;
  OnFirstFrameShown.Raise();
}

void Viewport::SetCutouts(QMarginsF cutouts) {
  _cutouts = cutouts;
  Announce();
}

void Viewport::Announce() {
  Q_EMIT changed();
  OnChanged.Raise();
}

}  // namespace hearts

#include "platform/view/game_window.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include "platform/services/device.h"
#include "platform/view/picture_provider.h"
#include "platform/view/viewport.h"

namespace hearts {

GameWindow::GameWindow(const QUrl& source, const QVariantMap& properties, QSize size) {
  engine()->addImportPath("qrc:/");
  engine()->addImageProvider("picture", new PictureProvider);
  setResizeMode(SizeRootObjectToView);
  setColor(Qt::black);
  resize(size);
  ReportSize();
  setInitialProperties(properties);
  setSource(source);

  connect(this, &QWindow::visibilityChanged, this, &GameWindow::ReportFocus);
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameWindow::ReportFocus);
}

GameWindow::~GameWindow() {
  // Closing is not going to the background.
  disconnect(this, &QWindow::visibilityChanged, this, nullptr);
}

bool GameWindow::event(QEvent* event) {
  if (event->type() == QEvent::Resize) ReportSize();
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
      if (!key->isAutoRepeat()) Device::Get().PressBackKey();
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
    const auto* pointer = static_cast<QPointerEvent*>(event);
    const bool secondFinger = pointer->pointCount() > 1 && !Device::Get().multiTouchEnabled;
    if (secondFinger) return true;
    Device::Get().OnPointerDown.Raise(pointer->points().first().position() /
                                      Viewport::Get().Scale());
  }
  return QQuickView::event(event);
}

void GameWindow::ReportSize() { Viewport::Get().SetWindow(size(), devicePixelRatio()); }

void GameWindow::ReportFocus() {
  const auto state = QGuiApplication::applicationState();
  const bool hidden = visibility() == Hidden || visibility() == Minimized;
  Device::Get().SetFocused(!hidden && state != Qt::ApplicationSuspended &&
                           state != Qt::ApplicationHidden);
}

}  // namespace hearts

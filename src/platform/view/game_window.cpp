/*
 * Opens the window in a fixed order. `Engine` starts compiling and, for OpenGL, loading the driver
 * in the background; `MakeContent` makes the root item and waits for the driver; only then is the
 * `QQuickView` constructed around the finished content. After that, `event` sorts the input: back
 * keys go to `Device`, touches are cut down to one finger unless multi-touch is on, and the rest
 * passes through `Deliver` to the items.
 */
#include "platform/view/game_window.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickItem>

#include "platform/core/spare_memory.h"
#include "platform/services/device.h"
#include "platform/view/picture_provider.h"
#include "platform/view/viewport.h"

namespace hearts {

// The engine, and the file's items, before there is a window to show them.
struct GameWindow::Content {
  // Declared before `root` and so destroyed after it: the items must not outlive their engine.
  std::unique_ptr<QQmlEngine> engine;
  // The engine's.
  QQmlComponent* component;
  std::unique_ptr<QObject> root;
};

GameWindow::Engine::Engine(QUrl source, const QList<QUrl>& firstViews)
    : _source(std::move(source)), _engine(std::make_unique<QQmlEngine>()) {
  SpareMemory::MapLargeBlocksApart();
  _engine->addImportPath("qrc:/");
  _engine->addImageProvider(PictureProvider::kName, new PictureProvider);
  // Only a window drawn with OpenGL needs the driver; the software scene graph does without it.
  if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL &&
      !Viewport::SoftwareSceneGraph()) {
    _loadingTheDriver.reset(QThread::create([] { QOpenGLContext().create(); }));
    _loadingTheDriver->start();
  }
  for (const QUrl& url : QList{_source} + firstViews) {
    _compiling.push_back(
        std::make_unique<QQmlComponent>(_engine.get(), url, QQmlComponent::Asynchronous));
  }
}

// A `QThread` must not be destroyed while it runs. A moved-from engine holds no thread and has
// nothing to wait for.
GameWindow::Engine::~Engine() { WaitForTheDriver(); }

void GameWindow::Engine::WaitForTheDriver() {
  if (_loadingTheDriver) std::exchange(_loadingTheDriver, nullptr)->wait();
}

GameWindow::Content GameWindow::MakeContent(Engine engine, const QVariantMap& properties,
                                            QSize size) {
  // Comes before the items are made, so that whatever reads the viewport meanwhile finds the
  // coming size.
  Viewport::Get().SetWindowToOpen(size);
  // Whatever is still being compiled is waited for.
  auto* component = new QQmlComponent(engine._engine.get(), engine._source, engine._engine.get());
  std::unique_ptr<QObject> root(component->createWithInitialProperties(properties));
  // The window reports a file in error, and would not take what came of it.
  if (component->isError()) {
    root.reset();
  } else {
    for (const QQmlError& error : component->errors()) {
      qCritical("%s", qUtf8Printable(error.toString()));
    }
  }
  engine.WaitForTheDriver();
  return {std::move(engine._engine), component, std::move(root)};
}

GameWindow::GameWindow(Engine engine, const QVariantMap& properties, QSize size)
    : GameWindow(MakeContent(std::move(engine), properties, size), size) {}

GameWindow::GameWindow(Content content, QSize size) : QQuickView(content.engine.get(), nullptr) {
  // As a view's own engine is: a child, gone after the items.
  content.engine.release()->setParent(this);
  setResizeMode(SizeRootObjectToView);
  setColor(Qt::black);
  resize(size);
  ReportSize();
  setContent(content.component->url(), content.component, content.root.release());

  connect(this, &QQuickWindow::frameSwapped, &Viewport::Get(), &Viewport::ReportFrameShown,
          Qt::SingleShotConnection);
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
      // A held key counts as one press; its repeats are swallowed.
      if (!key->isAutoRepeat()) Device::Get().PressBackKey();
      return true;
    }
  }
  const bool isTouch = event->type() == QEvent::TouchBegin ||
                       event->type() == QEvent::TouchUpdate || event->type() == QEvent::TouchEnd;
  if (isTouch && !Device::Get().multiTouchEnabled) {
    return DeliverFirstFinger(*static_cast<QTouchEvent*>(event));
  }
  return Deliver(event);
}

bool GameWindow::Deliver(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
    const QPointF pixels = static_cast<QPointerEvent*>(event)->points().first().position();
    // Raised before the items see the press, in units of the reference size: at a scale of 2, a
    // press at (300, 200) is reported as (150, 100).
    Device::Get().OnPointerDown.Raise(pixels / Viewport::Get().Scale());
  }
  return QQuickView::event(event);
}

bool GameWindow::DeliverFirstFinger(QTouchEvent& touch) {
  if (touch.type() == QEvent::TouchBegin) _firstFinger = touch.points().first().id();
  const QEventPoint* finger = _firstFinger ? touch.pointById(*_firstFinger) : nullptr;
  // Accepted even when dropped, so that Qt makes no mouse events out of the other fingers.
  touch.accept();
  if (!finger) return true;

  const bool lifted = finger->state() == QEventPoint::Released;
  if (lifted) _firstFinger.reset();
  if (touch.pointCount() == 1) return Deliver(&touch);

  // If the first finger lifts while a second stays down, the event is a `TouchUpdate`, but the
  // items know of one finger and must get a `TouchEnd`. The second finger is then ignored until a
  // new touch begins.
  QTouchEvent alone(lifted ? QEvent::TouchEnd : touch.type(), touch.pointingDevice(),
                    touch.modifiers(), {*finger});
  alone.setTimestamp(touch.timestamp());
  return Deliver(&alone);
}

void GameWindow::ReportSize() { Viewport::Get().SetWindow(size(), devicePixelRatio()); }

void GameWindow::ReportFocus() {
  const auto state = QGuiApplication::applicationState();
  // An application that is merely inactive still counts as focused, as long as its window is
  // neither hidden nor minimized.
  const bool hidden = visibility() == Hidden || visibility() == Minimized;
  Device::Get().SetFocused(!hidden && state != Qt::ApplicationSuspended &&
                           state != Qt::ApplicationHidden);
}

}  // namespace hearts

// The window. It reports its size, its first frame on the screen, the back key, the pointer and
// going to the background to `Viewport` and `Device`, and shows one QML file. The file's items are
// made before the window itself, so that the pictures of its first view are rasterised while the
// window sets up its graphics, and its first frame already shows them.
#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <QThread>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

class GameWindow : public QQuickView {
 public:
  // The QML engine of a window that is yet to be opened. From the moment that it is made, it
  // compiles the window's file, and the views that the window shows first, on Qt's loader thread.
  //
  // Meanwhile it loads the graphics driver, which takes a software renderer longer than anything
  // else in a start: it makes an OpenGL context on a thread of its own and lets it go, and the
  // window's own context then finds the driver loaded. Qt sets up its OpenGL support on first use
  // and not for two threads at once, so the window is made only after that.
  class Engine {
   public:
    Engine(QUrl source, const QList<QUrl>& firstViews);
    Engine(Engine&&) = default;
    Engine& operator=(Engine&&) = delete;
    ~Engine();

   private:
    friend class GameWindow;

    void WaitForTheDriver();

    QUrl _source;
    std::unique_ptr<QQmlEngine> _engine;
    std::vector<std::unique_ptr<QQmlComponent>> _compiling;
    std::unique_ptr<QThread> _loadingTheDriver;
  };

  GameWindow(Engine engine, const QVariantMap& properties, QSize size);
  GameWindow(const QUrl& source, const QVariantMap& properties, QSize size)
      : GameWindow(Engine(source, {}), properties, size) {}
  ~GameWindow() override;

 protected:
  bool event(QEvent* event) override;

 private:
  struct Content;

  static Content MakeContent(Engine engine, const QVariantMap& properties, QSize size);
  GameWindow(Content content, QSize size);

  bool Deliver(QEvent* event);
  bool DeliverFirstFinger(QTouchEvent& touch);
  void ReportSize();
  void ReportFocus();

  // The finger that began the touch, until it is lifted.
  std::optional<int> _firstFinger;
};

}  // namespace hearts

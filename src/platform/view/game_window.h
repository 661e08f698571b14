// The window. It reports its size, the back key, the pointer and going to the background to
// `Viewport` and `Device`, and shows one QML file. The file's items are made before the window
// itself, so that the pictures of its first view are rasterised while the window sets up its
// graphics, and its first frame already shows them.
#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

class GameWindow : public QQuickView {
 public:
  // The QML engine of a window that is yet to be opened. From the moment that it is made, it
  // compiles the window's file, and the views that the window shows first, on Qt's loader thread.
  class Engine {
   public:
    Engine(QUrl source, const QList<QUrl>& firstViews);

   private:
    friend class GameWindow;

    QUrl _source;
    std::unique_ptr<QQmlEngine> _engine;
    std::vector<std::unique_ptr<QQmlComponent>> _compiling;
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
  GameWindow(const Content& content, QSize size);

  bool Deliver(QEvent* event);
  bool DeliverFirstFinger(QTouchEvent& touch);
  void ReportSize();
  void ReportFocus();

  // The finger that began the touch, until it is lifted.
  std::optional<int> _firstFinger;
};

}  // namespace hearts

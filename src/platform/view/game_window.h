// The window. It reports its size, the back key, the pointer and going to the background to
// `Viewport` and `Device`, and shows one QML file. The file's items are made before the window
// itself, so that the pictures of its first view are rasterised while the window sets up its
// graphics, and its first frame already shows them.
#pragma once

#include <QQuickView>
#include <optional>

namespace hearts {

class GameWindow : public QQuickView {
 public:
  GameWindow(const QUrl& source, const QVariantMap& properties, QSize size);
  ~GameWindow() override;

 protected:
  bool event(QEvent* event) override;

 private:
  struct Content;

  static Content MakeContent(const QUrl& source, const QVariantMap& properties, QSize size);
  GameWindow(const Content& content, QSize size);

  bool Deliver(QEvent* event);
  bool DeliverFirstFinger(QTouchEvent& touch);
  void ReportSize();
  void ReportFocus();

  // The finger that began the touch, until it is lifted.
  std::optional<int> _firstFinger;
};

}  // namespace hearts

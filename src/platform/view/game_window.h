// The window. It reports its size, the back key, the pointer and going to the background to
// `Viewport` and `Device`, and shows one QML file.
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
  bool Deliver(QEvent* event);
  bool DeliverFirstFinger(QTouchEvent& touch);
  void ReportSize();
  void ReportFocus();

  // The finger that began the touch, until it is lifted.
  std::optional<int> _firstFinger;
};

}  // namespace hearts

// The window. It reports its size, the back key, the pointer and going to the background to
// `Viewport` and `Device`, and shows one QML file.
#pragma once

#include <QQuickView>

namespace hearts {

class GameWindow : public QQuickView {
 public:
  GameWindow(const QUrl& source, const QVariantMap& properties, QSize size);
  ~GameWindow() override;

 protected:
  bool event(QEvent* event) override;

 private:
  void ReportSize();
  void ReportFocus();
};

}  // namespace hearts

// A window as a player meets it: what can be seen, and real pointer and key events, on virtual
// time. An item is asked for by its name, or else by the text that it shows.
#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "support/virtual_time.h"

namespace hearts {

class ScreenError : public std::runtime_error {
 public:
  explicit ScreenError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct SeenItem {
  QString name;
  QString text;
  // In window pixels.
  QRectF rect;
  bool enabled = true;
};

class Screen : public VirtualTime {
 public:
  explicit Screen(const QDateTime& now);
  ~Screen() override;

  void Frame() override;

  // Every visible item with a name or a text, from the back to the front.
  std::vector<SeenItem> See() const;
  bool Sees(const QString& target) const;
  bool CanTap(const QString& target) const { return PointOn(target).has_value(); }
  // False once the window is closed, as the app closes it when the player leaves.
  bool WindowIsOpen() const { return _window && _window->isVisible(); }
  // The item's own text, or else the first one inside it.
  QString TextOf(const QString& target) const;
  QRectF RectOf(const QString& target) const;

  // These throw `ScreenError` if the target is not on top anywhere.
  void Tap(const QString& target);
  void Drag(const QString& target, QPoint distance);
  // Waits until `done`, looking every frame and giving `WhileWaiting` its turn every tenth of a
  // second. Throws `ScreenError`, naming `what` and whatever `Covering` names, if it never is.
  void Await(const QString& what, const std::function<bool()>& done, double realSeconds = 120);
  // Waits in the same way until the target is on top and enabled and has come to rest, then taps
  // it.
  void TapWhenReady(const QString& target, double realSeconds = 60);

  void TapAt(QPoint point);
  void DragFrom(QPoint point, QPoint distance);
  void Type(const QString& text);
  void Back();
  void Resize(QSize size);

  void SaveShot(const QString& file);
  // Saves `<name>.png` when the tests run for `scripts/screenshots`.
  void Picture(const QString& name);

  // The size that `scripts/screenshots` asks for, or else 1280x720.
  static QSize DefaultSize();
  // From a text such as "800x360"; invalid if it is not one.
  static QSize ParseSize(const QString& text);

 protected:
  // The window must be released before the run that it shows ends.
  void SetWindow(std::unique_ptr<QQuickWindow> window);

  // What the player does while a wait goes on, such as closing what stands in the way: by default
  // nothing.
  virtual void WhileWaiting() {}
  // What stands in the way, for the message of a wait in vain; empty if nothing is known to.
  virtual QString Covering() const { return {}; }

 private:
  class Animations;

  std::vector<QQuickItem*> VisibleItems() const;
  std::vector<QQuickItem*> Matching(const QString& target) const;
  QQuickItem& Require(const QString& target) const;
  std::optional<QPoint> PointOn(const QString& target, bool enabledOnly = false) const;
  QPoint RequirePointOn(const QString& target) const;
  void SendPointer(QEvent::Type type, QPoint point);

  std::unique_ptr<Animations> _animations;
  std::unique_ptr<QQuickWindow> _window;
};

}  // namespace hearts

// The components that stand for things on screen. They hold what is shown and hear the player's
// gestures; a QML item draws one by setting `View.of`. Everything works without that item too.
#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <optional>

#include "platform/core/tween.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"

class QQuickItem;

namespace hearts {

// Anything that is shown, hidden, faded, scaled or moved.
class Element : public Component {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(double, opacity, Opacity, 1)
  HEARTS_PROPERTY(double, scale, Scale, 1)
  // Degrees, clockwise.
  HEARTS_PROPERTY(double, rotation, Rotation, 0)
  // From the place that the layout gives it, in canvas units, y down.
  HEARTS_PROPERTY(QPointF, offset, Offset)

  // From the present value.
  Tween FadeTo(double opacity, double seconds);
  Tween ScaleTo(double scale, double seconds);
  Tween RotateTo(double degrees, double seconds);
  Tween MoveTo(QPointF offset, double seconds);

  // Where its item is, in canvas units; nothing while no item shows it.
  std::optional<QRectF> CanvasRect() const;
  void SetItem(QQuickItem* item);

 private:
  QPointer<QObject> _item;
};

class Label : public Element {
  Q_OBJECT

 public:
  explicit Label(const QString& text = {}) { SetText(text); }

  HEARTS_PROPERTY(QString, text, Text)
  // Invalid leaves the colour to the view.
  HEARTS_PROPERTY(QColor, color, Color)
};

class Picture : public Element {
  Q_OBJECT

 public:
  explicit Picture(const Sprite& sprite = {}) { SetSource(sprite); }

  HEARTS_PROPERTY(QString, source, Source)
};

// Anything that the player can work.
class Control : public Element {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(bool, interactable, Interactable, true)

 protected:
  bool TakesInput() const { return IsEnabled() && Interactable(); }
};

class Button : public Control {
  Q_OBJECT

 public:
  // The player's tap; ignored unless the button is enabled and interactable.
  Q_INVOKABLE void Click();

  Event<> OnClick;
};

// For the three controls below, setting the value from code raises no event.

class Toggle : public Control {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(bool, on, On, false)

  Q_INVOKABLE void Flip();

  Event<bool> OnValueChanged;
};

class Slider : public Control {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(double, minimum, Minimum, 0)
  HEARTS_PROPERTY(double, maximum, Maximum, 1)
  HEARTS_PROPERTY(double, value, Value, 0)

  Q_INVOKABLE void SlideTo(double value);

  Event<double> OnValueChanged;
};

class InputField : public Control {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(QString, text, Text)

  Q_INVOKABLE void Edit(const QString& text);
  Q_INVOKABLE void EndEdit();

  Event<QString> OnValueChanged;
  Event<QString> OnEndEdit;
};

}  // namespace hearts

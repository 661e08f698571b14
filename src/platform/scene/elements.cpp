/*
 * Animates the shown values of elements and turns the player's gestures into events. The tweens
 * start from the present value and write through the setters, so a changed value also notifies the
 * view. Gestures pass `TakesInput` first, and one that changes a value stores it before raising
 * the event.
 */
#include "platform/scene/elements.h"

#include <QQuickItem>
#include <algorithm>

#include "platform/view/viewport.h"

namespace hearts {

Tween Element::FadeTo(double opacity, double seconds) {
  return Tween::Between(Opacity(), opacity, seconds, [this](double now) { SetOpacity(now); });
}

Tween Element::ScaleTo(double scale, double seconds) {
  return Tween::Between(Scale(), scale, seconds, [this](double now) { SetScale(now); });
}

Tween Element::RotateTo(double degrees, double seconds) {
  return Tween::Between(Rotation(), degrees, seconds, [this](double now) { SetRotation(now); });
}

Tween Element::MoveTo(QPointF offset, double seconds) {
  return Tween::Between(Offset(), offset, seconds, [this](QPointF now) { SetOffset(now); });
}

std::optional<QRectF> Element::CanvasRect() const {
  const auto* item = qobject_cast<QQuickItem*>(_item);
  if (!item || !item->window()) return std::nullopt;
  // Scene pixels divided by the viewport's scale give canvas units: 300 pixels at scale 1.5 are
  // 200 units.
  const QRectF pixels = item->mapRectToScene(QRectF(QPointF(), item->size()));
  const double scale = Viewport::Get().Scale();
  return QRectF(pixels.topLeft() / scale, pixels.size() / scale);
}

void Element::SetItem(QQuickItem* item) { _item = item; }

void Button::Click() {
  if (TakesInput()) OnClick.Raise();
}

void Toggle::Flip() {
  if (!TakesInput()) return;
  const bool on = !On();
  SetOn(on);
  OnValueChanged.Raise(on);
}

void Slider::SlideTo(double value) {
  // A value out of range lands on the nearest end: 1.4 in a range of 0 to 1 gives 1, and raises
  // nothing if the slider is already there.
  value = std::max(Minimum(), std::min(value, Maximum()));
  if (!TakesInput() || value == Value()) return;
  SetValue(value);
  OnValueChanged.Raise(value);
}

void InputField::Edit(const QString& text) {
  if (!TakesInput()) return;
  SetText(text);
  OnValueChanged.Raise(text);
}

void InputField::EndEdit() {
  if (TakesInput()) OnEndEdit.Raise(QString(Text()));
}

}  // namespace hearts

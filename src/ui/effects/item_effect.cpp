/*
 * Gives an item a scale and an offset through an extra transform, and runs an effect only while it
 * is enabled and its item visible. QML reaches AttachTo through componentComplete and C++ calls it
 * directly; from then on FollowVisibility starts and stops the work. Subclasses hang their tweens
 * on WhileEnabled, and those pass through SetScale and SetOffset to the Pose.
 */
#include "ui/effects/item_effect.h"

#include <QMatrix4x4>
#include <QQmlInfo>

namespace hearts {

class ItemEffect::Pose : public QQuickTransform {
 public:
  // The item becomes the parent and so deletes the pose. Apply calls Set straight after making
  // one, since a default QSizeF is not a usable scale.
  explicit Pose(QQuickItem& item) : QQuickTransform(&item), _item(item) { prependToItem(&item); }

  void Set(QSizeF scale, QPointF offset) {
    _scale = scale;
    _offset = offset;
    update();
  }

  // The last call acts on a point first: centre to zero, scale, then back with the offset, which
  // is thus not scaled. At scale 0.5, the corner (0, 0) of a 100 by 40 item lands on (25, 10).
  void applyTo(QMatrix4x4* matrix) const override {
    const QVector3D centre(QPointF(_item.width(), _item.height()) / 2);
    matrix->translate(centre + QVector3D(_offset));
    matrix->scale(static_cast<float>(_scale.width()), static_cast<float>(_scale.height()));
    matrix->translate(-centre);
  }

 private:
  QQuickItem& _item;
  QSizeF _scale;
  QPointF _offset;
};

void ItemEffect::componentComplete() {
  if (auto* item = _target ? _target : qobject_cast<QQuickItem*>(parent())) {
    AttachTo(*item);
  } else {
    qmlWarning(this) << "An effect needs an item to move.";
  }
}

void ItemEffect::AttachTo(QQuickItem& item) {
  _target = &item;
  if (!parent()) setParent(&item);
  connect(&item, &QQuickItem::visibleChanged, this, &ItemEffect::FollowVisibility);
  connect(&item, &QObject::destroyed, this, [this] { _whileEnabled.StopAll(); });
  // The item is the context, so Qt drops this connection with it and FollowVisibility is not
  // called for an item that is gone.
  connect(this, &ItemEffect::enabledChanged, &item, [this] { FollowVisibility(); });
  // An item that is already visible sends no signal, so the first check is made here.
  FollowVisibility();
}

void ItemEffect::FollowVisibility() {
  const bool wanted = Enabled() && _target->isVisible();
  // Acts only on a real change, and sets _running before OnEnabled so that IsRunning is already
  // true inside it.
  if (std::exchange(_running, wanted) == wanted) return;
  if (wanted) {
    OnEnabled();
    return;
  }
  // Work stops before the reset, or a running tween could move the item again.
  _whileEnabled.StopAll();
  SetScale(kFullSize);
  SetOffset({});
  OnDisabled();
}

void ItemEffect::SetScale(QSizeF scale) {
  if (std::exchange(_scale, scale) != scale) Apply();
}

void ItemEffect::SetOffset(QPointF offset) {
  if (std::exchange(_offset, offset) != offset) Apply();
}

Tween ItemEffect::ScaleTo(QSizeF scale, double seconds) {
  return Tween::Between(_scale, scale, seconds, [this](QSizeF now) { SetScale(now); });
}

Tween ItemEffect::ScaleThrough(std::vector<ScaleStage> stages) {
  double total = 0;
  for (const ScaleStage& stage : stages) total += stage.seconds;
  const auto show = [this, start = _scale, total, stages = std::move(stages)](double progress) {
    QSizeF scale = start;
    double left = progress * total;
    for (const auto& [end, seconds] : stages) {
      // With stages of 0.16 and 0.05 seconds, progress 0.8 is 0.168 seconds: the first stage is
      // used up and the second is 16% through. At progress 1 this test is skipped, so rounding
      // cannot keep the last stage from its exact end. A stage of zero seconds is never divided
      // by; it just jumps to its end.
      if (progress < 1 && left < seconds) {
        scale = Lerp(scale, end, QEasingCurve(Ease::OutQuad).valueForProgress(left / seconds));
        break;
      }
      scale = end;
      left -= seconds;
    }
    SetScale(scale);
  };
  // Linear overall, because each stage already has its own easing.
  return Tween(total, show).Eased(Ease::Linear).Unscaled();
}

Tween ItemEffect::MoveTo(QPointF offset, double seconds) {
  return Tween::Between(_offset, offset, seconds, [this](QPointF now) { SetOffset(now); });
}

void ItemEffect::Apply() {
  if (!_pose) _pose = new Pose(*_target);
  static_cast<Pose&>(*_pose).Set(_scale, _offset);
}

}  // namespace hearts

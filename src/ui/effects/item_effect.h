// Base of an effect that QML puts inside the item that it moves: `Art { PuchukEffect {} }`. It runs
// while the item is visible, through a transform of its own, so it disturbs no layout or binding.
#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QSizeF>
#include <vector>

#include "platform/core/tween.h"
#include "ui/effects/qml_option.h"

namespace hearts {

class ItemEffect : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ANONYMOUS
  // The item that it stands in, unless another is named when it is made.
  Q_PROPERTY(QQuickItem* target MEMBER _target)

 public:
  // Clear it to hold the effect back although the item is visible.
  HEARTS_OPTION(bool, enabled, Enabled, true)

  // For an effect that is made in C++.
  void AttachTo(QQuickItem& item);

 protected:
  struct ScaleStage {
    QSizeF scale;
    double seconds;
  };

  static constexpr QSizeF kFullSize{1, 1};

  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  bool IsRunning() const { return _running; }
  // False while QML is still building the item, which a list spreads over several frames.
  bool HasTarget() const { return _target != nullptr; }
  QQuickItem& Target() const { return *_target; }
  // Owns work that ends when the item is next hidden.
  Owner& WhileEnabled() { return _whileEnabled; }

  // About the item's centre, on each axis.
  QSizeF Scale() const { return _scale; }
  void SetScale(QSizeF scale);
  // In canvas units, y down.
  void SetOffset(QPointF offset);
  Tween ScaleTo(QSizeF scale, double seconds);
  // Goes through the stages in turn, in real time. One tween, so no frame is lost between them.
  Tween ScaleThrough(std::vector<ScaleStage> stages);
  Tween MoveTo(QPointF offset, double seconds);

 private:
  class Pose;

  void classBegin() override {}
  void componentComplete() override;
  void FollowVisibility();
  void Apply();

  QQuickItem* _target = nullptr;
  // Made when the item first moves, since most buttons are never pressed.
  QPointer<QQuickTransform> _pose;
  QSizeF _scale = kFullSize;
  QPointF _offset;
  bool _running = false;
  Owner _whileEnabled;
};

}  // namespace hearts

// Ties a QML item to the component that it shows: `Item { View.of: scene.passBtn }`.
//
// The item takes the component's name and is visible while the component is active. For an
// `Element` it also follows its opacity, scale, rotation and offset, and tells it where it is on
// screen.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/scene/elements.h"

namespace hearts {

class View : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("View is an attached property.")
  // Named in full, so that qmllint finds the type behind `View.of`.
  QML_ATTACHED(hearts::View)
  Q_PROPERTY(QObject* of READ Of WRITE SetOf NOTIFY ofChanged)

 public:
  explicit View(QObject* item);
  static View* qmlAttachedProperties(QObject* item) { return new View(item); }

  QObject* Of() const { return _component; }
  void SetOf(QObject* object);

 Q_SIGNALS:
  void ofChanged();

 private:
  class Placement;

  void Follow(Element& element);
  void Place();

  QQuickItem* _item;
  QPointer<Component> _component;
  Placement* _placement = nullptr;
};

}  // namespace hearts

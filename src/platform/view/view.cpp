/*
 * Keeps a QML item in step with a component through signal connections. `SetOf` drops the old
 * component's connections, makes new ones and applies the current state once, since signals tell
 * only of later changes. `Follow` adds what an `Element` has beyond that, and its changes of
 * scale, rotation and offset all end in `Place`.
 */
#include "platform/view/view.h"

#include <QMatrix4x4>

namespace hearts {

// A transform of its own leaves the item's `x`, `y`, `scale` and `rotation` to layouts and effects.
class View::Placement : public QQuickTransform {
 public:
  explicit Placement(QQuickItem& item) : QQuickTransform(&item), _item(item) {
    appendToItem(&item);
  }

  void Set(const Element& element) {
    _offset = element.Offset();
    _scale = element.Scale();
    _degrees = element.Rotation();
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    // The last call acts on a point first: centre to the origin, scale, turn, then back with the
    // offset added. For an item of 100 by 40 at scale 2 and offset (10, 0), the corner (0, 0) goes
    // to (-50, -20), then (-100, -40), and ends at (-40, -20).
    const QVector3D centre(QPointF(_item.width(), _item.height()) / 2);
    matrix->translate(centre + QVector3D(_offset));
    matrix->rotate(static_cast<float>(_degrees), 0, 0, 1);
    matrix->scale(static_cast<float>(_scale), static_cast<float>(_scale));
    matrix->translate(-centre);
  }

 private:
  QQuickItem& _item;
  QPointF _offset;
  double _scale = 1;
  double _degrees = 0;
};

View::View(QObject* item) : QObject(item), _item(qobject_cast<QQuickItem*>(item)) {
  if (!_item) return;
  // The transform turns and scales about the centre, which moves with the size.
  connect(_item, &QQuickItem::widthChanged, this, &View::Place);
  connect(_item, &QQuickItem::heightChanged, this, &View::Place);
}

void View::SetOf(QObject* object) {
  auto* component = qobject_cast<Component*>(object);
  if (!_item || component == _component) return;
  if (_component) disconnect(_component, nullptr, this, nullptr);
  _component = component;

  if (component) {
    const auto name = [this] {
      if (!_component->objectName().isEmpty()) _item->setObjectName(_component->objectName());
    };
    const auto show = [this] { _item->setVisible(_component->IsActive()); };
    connect(component, &QObject::objectNameChanged, this, name);
    connect(component, &Component::activeChanged, this, show);
    name();
    show();
    if (auto* element = qobject_cast<Element*>(component)) Follow(*element);
  }
  Q_EMIT ofChanged();
}

void View::Follow(Element& element) {
  element.SetItem(_item);
  const auto fade = [this, &element] { _item->setOpacity(element.Opacity()); };
  connect(&element, &Element::opacityChanged, this, fade);
  connect(&element, &Element::scaleChanged, this, &View::Place);
  connect(&element, &Element::rotationChanged, this, &View::Place);
  connect(&element, &Element::offsetChanged, this, &View::Place);
  // An opacity that the view chose stands until the element has one of its own.
  if (element.Opacity() != 1) fade();
  Place();
}

void View::Place() {
  const auto* element = qobject_cast<Element*>(_component);
  if (!element) return;
  if (!_placement) {
    // An element at rest needs no transform. Once made, the transform stays and is set to resting
    // values too.
    if (element->Scale() == 1 && element->Rotation() == 0 && element->Offset().isNull()) return;
    _placement = new Placement(*_item);
  }
  _placement->Set(*element);
}

}  // namespace hearts

#include "ui/panels/on_demand.h"

#include <QQmlContext>

namespace hearts {

void OnDemand::componentComplete() {
  QQuickItem::componentComplete();
  connect(this, &OnDemand::changed, this, &OnDemand::Rebuild);
  Rebuild();
}

void OnDemand::geometryChange(const QRectF& geometry, const QRectF& old) {
  QQuickItem::geometryChange(geometry, old);
  if (_item) PassSizeOn();
}

// A length that only follows the child's own is not forced back on it.
void OnDemand::PassSizeOn() {
  if (widthValid()) _item->setWidth(width());
  if (heightValid()) _item->setHeight(height());
}

void OnDemand::Rebuild() {
  if (QQuickItem* old = std::exchange(_item, nullptr)) {
    // One of its own buttons may be in the middle of the tap that ends it.
    disconnect(old, nullptr, this, nullptr);
    old->setVisible(false);
    old->deleteLater();
  }
  if (!_active || !_content) return;

  QObject* made = _content->beginCreate(_content->creationContext());
  if (!made) return;
  made->setParent(this);
  _item = qobject_cast<QQuickItem*>(made);
  if (_item) {
    _item->setParentItem(this);
    PassSizeOn();
    connect(_item, &QQuickItem::implicitWidthChanged, this, &OnDemand::TakeImplicitSize);
    connect(_item, &QQuickItem::implicitHeightChanged, this, &OnDemand::TakeImplicitSize);
    TakeImplicitSize();
  }
  _content->completeCreate();
}

void OnDemand::TakeImplicitSize() {
  setImplicitSize(_item->implicitWidth(), _item->implicitHeight());
}

}  // namespace hearts

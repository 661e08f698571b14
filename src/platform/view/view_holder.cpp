/*
 * Owns the shown view and keeps it at the holder's size: a subclass creates it with the properties
 * from here and hands it over through `Hold`, and later resizes are passed on.
 */
#include "platform/view/view_holder.h"

namespace hearts {

ViewHolder::~ViewHolder() = default;

QVariantMap ViewHolder::PropertiesOfView(QVariantMap properties) {
  // These three replace entries of the same name.
  properties.insert({
      {"parent", QVariant::fromValue<QQuickItem*>(this)},
      {"width", width()},
      {"height", height()},
  });
  return properties;
}

QQuickItem* ViewHolder::Hold(QObject* view, const QList<QQmlError>& errors) {
  _view.reset(qobject_cast<QQuickItem*>(view));
  if (_view) _view->setSize(size());
  for (const QQmlError& error : errors) qCritical("%s", qUtf8Printable(error.toString()));
  return _view.get();
}

void ViewHolder::geometryChange(const QRectF& geometry, const QRectF& old) {
  QQuickItem::geometryChange(geometry, old);
  if (_view) _view->setSize(geometry.size());
}

}  // namespace hearts

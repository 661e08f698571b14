#include "platform/view/deferred_view.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "platform/core/run.h"

namespace hearts {

DeferredView::~DeferredView() = default;

void DeferredView::componentComplete() {
  QQuickItem::componentComplete();
  _waiting.CallNextFrame([this] { Make(); });
}

void DeferredView::geometryChange(const QRectF& geometry, const QRectF& old) {
  QQuickItem::geometryChange(geometry, old);
  if (_view) _view->setSize(geometry.size());
}

void DeferredView::Make() {
  // Relative to the file that names it.
  QQmlComponent component(qmlEngine(this), qmlContext(this)->resolvedUrl(_source));
  if (component.isError()) {
    qCritical("%s", qUtf8Printable(component.errorString()));
    return;
  }
  QVariantMap properties = _properties;
  properties.insert({
      {"parent", QVariant::fromValue<QQuickItem*>(this)},
      {"width", width()},
      {"height", height()},
  });
  _view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
  for (const QQmlError& error : component.errors()) {
    qCritical("%s", qUtf8Printable(error.toString()));
  }
}

}  // namespace hearts

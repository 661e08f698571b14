/*
 * Completing the item only books `Make` for the next frame; `Make` then compiles the file, creates
 * its root and hands it to the holder.
 */
#include "platform/view/deferred_view.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace hearts {

void DeferredView::componentComplete() {
  QQuickItem::componentComplete();
  _waiting.CallNextFrame([this] { Make(); });
}

void DeferredView::Make() {
  // Relative to the file that names it.
  QQmlComponent component(qmlEngine(this), qmlContext(this)->resolvedUrl(_source));
  QObject* view = component.isError()
                      ? nullptr
                      : component.createWithInitialProperties(PropertiesOfView(_properties));
  // A failed file gives no view, but its errors are still logged.
  Hold(view, component.errors());
}

}  // namespace hearts

/*
 * Once complete, the item climbs from its declared parent to the nearest layer and reparents
 * itself there; without one it stays put.
 */
#include "ui/panels/floating_item.h"

#include "platform/view/scene_view.h"

namespace hearts {
namespace {

bool IsSceneView(const QQuickItem* item) { return qobject_cast<const SceneView*>(item); }

bool IsLayer(const QQuickItem& item) {
  const QQuickItem* parent = item.parentItem();
  // Children of a scene view count, and so do its siblings.
  return parent && (IsSceneView(parent) || std::ranges::any_of(parent->childItems(), IsSceneView));
}

}  // namespace

void FloatingItem::componentComplete() {
  QQuickItem::componentComplete();
  QQuickItem* layer = parentItem();
  while (layer && !IsLayer(*layer)) layer = layer->parentItem();
  if (layer) setParentItem(layer);
}

}  // namespace hearts

/*
 * Places the item inside its parent by the window's safe area, and does so again when an edge
 * option, the viewport or the parent's size changes.
 */
#include "ui/layout/safe_area_container.h"

#include "platform/view/viewport.h"

namespace hearts {

SafeAreaContainer::SafeAreaContainer() {
  connect(this, &SafeAreaContainer::edgesChanged, this, &SafeAreaContainer::Apply);
  connect(&Viewport::Get(), &Viewport::changed, this, &SafeAreaContainer::Apply);
}

void SafeAreaContainer::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemParentHasChanged || !parentItem()) return;
  for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    // Connections to an earlier parent remain, so a return to it would otherwise connect twice.
    connect(parentItem(), resized, this, &SafeAreaContainer::Apply, Qt::UniqueConnection);
  }
  Apply();
}

void SafeAreaContainer::Apply() {
  if (!parentItem()) return;
  const QSizeF window = Viewport::Get().WindowSize();
  const QRectF safe = Viewport::Get().SafeArea();
  const QMarginsF pixels(_ignoreHorizontal || _ignoreLeft ? 0 : safe.left(),
                         _ignoreVertical || _ignoreTop ? 0 : safe.top(),
                         _ignoreHorizontal || _ignoreRight ? 0 : window.width() - safe.right(),
                         _ignoreVertical || _ignoreDown ? 0 : window.height() - safe.bottom());
  const QRectF parent(QPointF(), parentItem()->size());
  // The insets are in window pixels and are scaled to the parent's units by the ratio of the
  // widths: in a window 800 wide, an inset of 60 becomes 30 for a parent 400 wide.
  const QRectF area = parent.marginsRemoved(pixels * (parent.width() / window.width()));
  setPosition(area.topLeft());
  setSize(area.size());
}

}  // namespace hearts

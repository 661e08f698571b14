/*
 * Keeps the rows in step with the listed components and tells the attached views of each change.
 * Inserting connects to the component's `ending` signal; `Clear`, `DestroyAll` and that signal all
 * go through `Remove`, which drops the connection along with the row.
 */
#include "platform/scene/object_list.h"

#include <algorithm>

namespace hearts {

void ObjectListModel::InsertItem(int index, Component& item) {
  beginInsertRows({}, index, index);
  _items.insert(_items.begin() + index, &item);
  endInsertRows();
  connect(&item, &Component::ending, this, [this, &item] { Remove(item); });
  Q_EMIT countChanged();
}

void ObjectListModel::Remove(const Component& item) {
  const auto found = std::ranges::find(_items, &item);
  if (found == _items.end()) return;
  const auto index = static_cast<int>(found - _items.begin());
  disconnect(&item, &Component::ending, this, nullptr);
  beginRemoveRows({}, index, index);
  _items.erase(found);
  endRemoveRows();
  Q_EMIT countChanged();
}

void ObjectListModel::Clear() {
  while (!IsEmpty()) Remove(*_items.back());
}

void ObjectListModel::DestroyAll() {
  while (!IsEmpty()) {
    Component& last = *_items.back();
    // Taken out first, so the loop advances even when `Destroy` returns early for a component
    // already destroyed.
    Remove(last);
    last.Destroy();
  }
}

int ObjectListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant ObjectListModel::data(const QModelIndex& index, int /*role*/) const {
  if (index.row() < 0 || index.row() >= Count()) return {};
  return QVariant::fromValue<QObject*>(_items[static_cast<std::size_t>(index.row())]);
}

QHash<int, QByteArray> ObjectListModel::roleNames() const { return {{Qt::UserRole, "item"}}; }

}  // namespace hearts

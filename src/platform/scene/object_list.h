// A list of components for a QML `Repeater` or `ListView`, whose delegates declare
// `required property var item`. It owns nothing, and a destroyed component leaves it by itself.
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "platform/scene/component.h"

namespace hearts {

class ObjectListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ Count NOTIFY countChanged)

 public:
  int Count() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  void Remove(const Component& item);
  void Clear();
  // Destroys every component in the list, which empties it.
  void DestroyAll();

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 protected:
  void InsertItem(int index, Component& item);

  std::vector<Component*> _items;
};

template <class T>
class ObjectList : public ObjectListModel {
 public:
  T& Append(T& item) { return Insert(Count(), item); }
  T& Insert(int index, T& item) {
    InsertItem(index, item);
    return item;
  }

  T& operator[](int index) const {
    return static_cast<T&>(*_items.at(static_cast<std::size_t>(index)));
  }

  // A copy, so the list may change during a loop over it.
  std::vector<T*> Items() const {
    std::vector<T*> items;
    items.reserve(_items.size());
    for (Component* item : _items) items.push_back(static_cast<T*>(item));
    return items;
  }
};

}  // namespace hearts

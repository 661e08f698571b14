// Reuses elements through a first-in-first-out queue of inactive ones, which the caller keeps.
#pragma once

#include <queue>

#include "platform/scene/elements.h"

namespace hearts {

struct ObjectPooling {
  template <class T>
  static void InitializeObjectPooling(std::queue<T*>& queue, int poolSize, QPointF position,
                                      Component& itemParent) {
    for (int made = 0; made < poolSize; ++made) {
      ReturnItemItQueue(queue, &Create<T>(position, itemParent));
    }
  }

  // The element that has waited longest, or else a new one at `position`; active either way.
  template <class T>
  static T& GetItemFromObjectPool(std::queue<T*>& queue, QPointF position, Component& itemParent) {
    if (queue.empty()) queue.push(&Create<T>(position, itemParent));
    T& item = *queue.front();
    queue.pop();
    item.SetActive(true);
    return item;
  }

  template <class T>
  static void ReturnItemItQueue(std::queue<T*>& queue, T* item) {
    if (!item) return;
    queue.push(item);
    item->SetActive(false);
  }

 private:
  template <class T>
  static T& Create(QPointF position, Component& itemParent) {
    T& item = itemParent.AddInactive<T>();
    item.SetOffset(position);
    return item;
  }
};

}  // namespace hearts

// Base of a list that shows one view for each record, from a pool of views that only grows. The
// subclass binds records to views and hides the spare ones; QML repeats over `ViewItemList`.
#pragma once

#include <vector>

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

// What QML sees of a list; a template cannot have properties.
class ItemListBase : public Element {
  Q_OBJECT
  Q_PROPERTY(QObject* ViewItemList READ Views CONSTANT)

 public:
  // Whether the container should still size itself to its content: not once it has been filled.
  HEARTS_PROPERTY(bool, sizeFitterEnabled, SizeFitterEnabled, true)

 protected:
  // A subclass calls this before it loads its data.
  void OnEnabled() override { _activatedJustNow = true; }
  void MangeTheShopItemsCount(int totalItemsToShow);

 private:
  virtual ObjectListModel* Views() = 0;
  virtual void AddView() = 0;
  Task EnableLayout(bool enableLayout);

  bool _activatedJustNow = false;
};

template <class Record, class ItemView>
class ItemListController : public ItemListBase {
 public:
  std::vector<Record> DataList;
  ObjectList<ItemView> ViewItemList;

 protected:
  // Makes sure that there is a view for every record, then calls `managed` to bind them.
  void ManageTheList(std::vector<Record> itemsData, const Action& managed = {}) {
    DataList = std::move(itemsData);
    MangeTheShopItemsCount(static_cast<int>(DataList.size()));
    if (managed) managed();
  }

 private:
  ObjectListModel* Views() override { return &ViewItemList; }
  void AddView() override { ViewItemList.Append(Add<ItemView>()); }
};

}  // namespace hearts

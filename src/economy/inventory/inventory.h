// The player's items by category, with their locks and one equipped item in each. No screen of the
// game shows it; only its module switch starts it. Selecting and unlocking are stored at once;
// adding, replacing and removing reach the file with the next of those.
#pragma once

#include <QStringList>

#include "economy/inventory/inventory_data.h"

namespace hearts {

struct Inventory {
  static void Init(bool triggerUpdateEvents);
  static void RemoveAllListeners();

  static const InventoryItems& GetAllInventoryInList();
  // Null for an unknown item.
  static InventoryData* GetData(const QString& identifier);
  static InventoryItems GetInventoryDataOfACategory(const QString& category);
  static QStringList GetCategories();
  static QString GetTitleOfTheCategory(const QString& category);

  static void AddInventory(const InventoryRecord& dataToAdd, bool informOther);
  static void AddInventoryList(const std::vector<InventoryRecord>& dataToAdd);
  // Only within the item's own category.
  static void ReplaceInventory(const InventoryRecord& dataToAdd, bool inform);
  static void RemoveFromInventory(const InventoryData& data);
  // Merges a JSON array of items: new ones are added, known ones take its picture and goal.
  static void AddOrUpdateInventory(const QString& inventoryData);

  static void SetItemSelection(const QString& itemIdentifier, const QString& category);
  static InventoryData* GetSelectedItemOfCategory(const QString& category);
  static void IncreaseUnlockValue(InventoryData& data, const QString& unlockIdentifier);
  static void UnlockTheItem(InventoryData& data, std::int64_t valueToUnlock,
                            const std::function<void(InventoryData&)>& onSuccess,
                            const std::function<void(const QString&)>& onFailed);

  static Event<InventoryItems>& OnInventoryListUpdated();
};

}  // namespace hearts

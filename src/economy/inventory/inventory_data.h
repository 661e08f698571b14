// One item of the inventory: its stored record, and the selection and equipment events around it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/remote_config/records/reward_records.h"
#include "platform/core/event.h"

namespace hearts {

struct InventoryRecord {
  int startingIndex = 0;
  int totalItems = 0;
  QString identifier;
  QString title;
  QString detail;
  int is_currency = 0;
  ImageData image;
  CategoryData category;
  bool claimed = false;
  bool isLock = false;
  std::optional<UnlockCondition> unlockCondition;
  bool EquippedValue = false;

  HEARTS_RECORD(startingIndex, totalItems, identifier, title, detail, is_currency, image, category,
                claimed, isLock, unlockCondition, EquippedValue)

  bool HasUnlockGoal() const { return unlockCondition && !unlockCondition->identifier.isEmpty(); }
};

class InventoryData : public InventoryRecord {
 public:
  explicit InventoryData(InventoryRecord record) : InventoryRecord(std::move(record)) {}

  bool IsInUse() const { return _selected; }
  void SetInUse(bool inUse);
  bool IsEquipped() const { return EquippedValue; }
  // The first call raises `OnEquipped` even if nothing changes.
  void SetEquipped(bool equipped);

  // Unlocks the item if `value` meets its condition.
  bool CheckIfCanClaim(std::int64_t value);
  void UnlockItem() { isLock = false; }
  // An item without a picture of its own goes by the one named after it.
  void EnsureImage();
  void Reset();

  Event<bool> OnSelectionChanged;
  Event<bool> OnEquipped;

 private:
  bool _selected = false;
  bool _firstTimeSet = true;
};

using InventoryItems = std::vector<std::shared_ptr<InventoryData>>;

}  // namespace hearts

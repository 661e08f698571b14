/*
 * Carries out the state changes of one item: selection and equipment raise events when they
 * change, and meeting the unlock goal opens the lock.
 */
#include "economy/inventory/inventory_data.h"

namespace hearts {

void InventoryData::SetInUse(bool inUse) {
  if (std::exchange(_selected, inUse) != inUse) OnSelectionChanged.Raise(inUse);
}

void InventoryData::SetEquipped(bool equipped) {
  const bool changed = std::exchange(EquippedValue, equipped) != equipped;
  // The exchange stands on the left so that the first call clears the flag even when the value
  // changes. Placed after `changed ||` it could be skipped, and a later repeat would raise the
  // event again.
  if (std::exchange(_firstTimeSet, false) || changed) OnEquipped.Raise(equipped);
}

bool InventoryData::CheckIfCanClaim(std::int64_t value) {
  if (!unlockCondition || value < unlockCondition->valueToUnlock) return false;
  unlockCondition->valueObtained = unlockCondition->valueToUnlock;
  UnlockItem();
  return true;
}

void InventoryData::EnsureImage() {
  if (image.identifier.isEmpty()) image.identifier = identifier;
}

void InventoryData::Reset() {
  if (unlockCondition) unlockCondition->valueObtained = 0;
  isLock = HasUnlockGoal();
  EnsureImage();
  claimed = false;
  SetInUse(false);
  SetEquipped(false);
}

}  // namespace hearts

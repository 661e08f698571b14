/*
 * Keeps the item catalogue in one shared InventoryManager, filled on first use: the bundled list
 * is loaded, the saved file is laid over it, and a category with nothing equipped gets a default.
 * Items are reached through Catalogue(), which runs Init, so callers need no set-up call. Records
 * enter by ReplaceOrAddAsNew, which keeps identifiers non-empty and unique. Selecting and
 * unlocking write the whole catalogue to the file, and listeners receive the full list rather than
 * a single change.
 */
#include "economy/inventory/inventory.h"

#include <QtDebug>
#include <algorithm>

#include "foundation/files/file_crud.h"
#include "foundation/files/json_helper.h"
#include "foundation/reports/print_log.h"
#include "platform/core/run.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto Key_Reset = "reset_inventory";
constexpr auto KEY_Inventory_Data_store = "KEY_store_inventory_data";

struct InventoryDataList {
  std::vector<InventoryRecord> InventoryList;

  HEARTS_RECORD(InventoryList)
};

struct InventoryManager {
  bool initialized = false;
  InventoryItems items;
  Event<InventoryItems> OnInventoryListUpdated;
};

InventoryItems& Catalogue() {
  Inventory::Init(false);
  return PerRun<InventoryManager>().items;
}

void InformInventoryListUpdated() { Inventory::OnInventoryListUpdated().Raise(Catalogue()); }

// The item of that identifier, if it is filed under that category.
InventoryData* FindIn(const QString& category, const QString& identifier) {
  InventoryData* item = Inventory::GetData(identifier);
  return item && !category.isEmpty() && item->category.identifier == category ? item : nullptr;
}

void ReplaceOrAddAsNew(const InventoryRecord& record) {
  if (InventoryData* known = Inventory::GetData(record.identifier)) {
    // Only the record part is overwritten, so the object, its listeners and the pointers handed
    // out by GetData stay valid.
    static_cast<InventoryRecord&>(*known) = record;
  } else if (!record.identifier.isEmpty()) {
    Catalogue().push_back(std::make_shared<InventoryData>(record));
  }
}

std::vector<InventoryRecord> SavedItems() {
  const QString text = FileCRUD::LoadFromFile(KEY_Inventory_Data_store).value_or(QString());
  if (text.isEmpty()) return {};
  PrintLog::Log("InventoryData: " + text);
  if (auto saved = JsonHelper::FromJsonWithObject<InventoryRecord>(text)) return *saved;
  PrintLog::Error("Failed to get the saved inventory data: it is not a list of items.");
  FileCRUD::MoveAside(KEY_Inventory_Data_store);
  return {};
}

void StoreInventoryData() {
  std::vector<InventoryRecord> records;
  for (const auto& item : Catalogue()) {
    // The file holds no nulls: what an item lacks is written as an empty object.
    InventoryRecord& record = records.emplace_back(*item);
    if (!record.unlockCondition) record.unlockCondition.emplace();
    if (!record.category.image) record.category.image.emplace();
  }
  FileCRUD::SaveToFile(JsonHelper::ToJson(records), KEY_Inventory_Data_store);
}

void EquipDefaults() {
  for (const QString& category : Inventory::GetCategories()) {
    const InventoryItems items = Inventory::GetInventoryDataOfACategory(category);
    if (std::ranges::any_of(items, &InventoryData::IsEquipped)) continue;
    // front() is valid because GetCategories names only categories that hold an item. The first
    // item in catalogue order becomes the default, and it is unlocked so that a default is not
    // left locked.
    items.front()->UnlockItem();
    items.front()->SetEquipped(true);
  }
}

// A new item starts locked if it says so or has an unlock goal. A known item keeps its progress:
// one locked at 3 of 10 that receives a goal of 5 stands at 3 of 5 until the next check. An item
// already unlocked keeps its old goal.
void Merge(InventoryRecord update) {
  InventoryData* known = Inventory::GetData(update.identifier);
  if (!known) {
    update.isLock = update.isLock || update.HasUnlockGoal();
    return ReplaceOrAddAsNew(update);
  }
  if (!update.image.identifier.isEmpty()) known->image = update.image;
  if (known->isLock && update.HasUnlockGoal()) {
    if (!known->unlockCondition) known->unlockCondition.emplace();
    known->unlockCondition->identifier = update.unlockCondition->identifier;
    known->unlockCondition->valueToUnlock = update.unlockCondition->valueToUnlock;
  }
}

}  // namespace

void Inventory::Init(bool triggerUpdateEvents) {
  // The flag is raised before any loading because the steps below reach the items through
  // Catalogue(), which calls Init again; raised later, the two would recurse without end. A later
  // Init(true) therefore returns here without an event.
  if (std::exchange(PerRun<InventoryManager>().initialized, true)) return;
  const bool reset = Preferences::GetFlag(Key_Reset, true);
  if (reset) FileCRUD::DeleteFile(KEY_Inventory_Data_store);

  if (const auto asset = Assets::Load<InventoryDataList>("InventoryListObj")) {
    std::ranges::for_each(asset->InventoryList, ReplaceOrAddAsNew);
  }
  // Saved records come after the bundled ones and replace them whole, so the player's state wins
  // while items found only in the bundle stay.
  std::ranges::for_each(SavedItems(), ReplaceOrAddAsNew);
  if (reset) std::ranges::for_each(Catalogue(), &InventoryData::Reset);
  // Reset unequips every item, so the defaults can be chosen only after it.
  EquipDefaults();

  if (triggerUpdateEvents) InformInventoryListUpdated();
  // Cleared last, so a reset cut short is done again at the next start.
  if (reset) Preferences::SetFlag(Key_Reset, false);
}

void Inventory::RemoveAllListeners() { OnInventoryListUpdated().Clear(); }

const InventoryItems& Inventory::GetAllInventoryInList() { return Catalogue(); }

InventoryData* Inventory::GetData(const QString& identifier) {
  const auto found = std::ranges::find(Catalogue(), identifier, &InventoryData::identifier);
  return found == Catalogue().end() ? nullptr : found->get();
}

// The result is a separate vector that shares the items: changes made through it reach the
// catalogue, and a loop over it survives additions and removals there.
InventoryItems Inventory::GetInventoryDataOfACategory(const QString& category) {
  InventoryItems items;
  for (const auto& item : Catalogue()) {
    if (!category.isEmpty() && item->category.identifier == category) items.push_back(item);
  }
  return items;
}

QStringList Inventory::GetCategories() {
  QStringList categories;
  for (const auto& item : Catalogue()) {
    if (!item->category.identifier.isEmpty()) categories << item->category.identifier;
  }
  categories.removeDuplicates();
  return categories;
}

QString Inventory::GetTitleOfTheCategory(const QString& category) {
  const InventoryItems items = GetInventoryDataOfACategory(category);
  return items.empty() ? QString() : items.front()->category.title;
}

void Inventory::AddInventory(const InventoryRecord& dataToAdd, bool informOther) {
  if (!GetData(dataToAdd.identifier)) ReplaceOrAddAsNew(dataToAdd);
  if (informOther) InformInventoryListUpdated();
}

void Inventory::AddInventoryList(const std::vector<InventoryRecord>& dataToAdd) {
  for (const InventoryRecord& record : dataToAdd) AddInventory(record, false);
  InformInventoryListUpdated();
}

void Inventory::ReplaceInventory(const InventoryRecord& dataToAdd, bool inform) {
  // The new record must name the category the item already has, so a replacement cannot move an
  // item between categories.
  if (!FindIn(dataToAdd.category.identifier, dataToAdd.identifier)) return;
  ReplaceOrAddAsNew(dataToAdd);
  if (inform) InformInventoryListUpdated();
}

void Inventory::RemoveFromInventory(const InventoryData& data) {
  // Matches by address, so another object with the same identifier removes nothing. If the
  // catalogue held the last reference, `data` no longer exists after this line.
  std::erase_if(Catalogue(), [gone = &data](const auto& item) { return item.get() == gone; });
  InformInventoryListUpdated();
}

void Inventory::AddOrUpdateInventory(const QString& inventoryData) {
  if (inventoryData.isEmpty()) return;
  if (const auto updates = JsonHelper::FromJson<InventoryRecord>(inventoryData)) {
    std::ranges::for_each(*updates, Merge);
  } else {
    PrintLog::Log("Failed to parse the inventory data: it is not a list of items.");
  }
}

void Inventory::SetItemSelection(const QString& itemIdentifier, const QString& category) {
  if (!FindIn(category, itemIdentifier)) {
    qWarning().noquote() << itemIdentifier << "is not of" << category << "so not updating.";
    return;
  }
  for (const auto& item : GetInventoryDataOfACategory(category)) {
    // Identifiers are unique, so exactly one item of the category ends up equipped. Without the
    // check above, an unknown identifier would unequip the whole category.
    item->SetEquipped(item->identifier == itemIdentifier);
  }
  InformInventoryListUpdated();
  StoreInventoryData();
}

InventoryData* Inventory::GetSelectedItemOfCategory(const QString& category) {
  for (const auto& item : GetInventoryDataOfACategory(category)) {
    if (!item->IsEquipped()) continue;
    item->EnsureImage();
    return item.get();
  }
  return nullptr;
}

void Inventory::IncreaseUnlockValue(InventoryData& data, const QString& unlockIdentifier) {
  auto& condition = data.unlockCondition;
  if (!condition || condition->identifier != unlockIdentifier) return;
  // With a goal of 3, the third call reaches 3 and unlocks the item. A fourth makes it 4, which
  // CheckIfCanClaim brings back to 3.
  condition->valueObtained = SaturatingAdd(condition->valueObtained, 1);
  data.CheckIfCanClaim(condition->valueObtained);
  InformInventoryListUpdated();
  StoreInventoryData();
}

void Inventory::UnlockTheItem(InventoryData& data, std::int64_t valueToUnlock,
                              const std::function<void(InventoryData&)>& onSuccess,
                              const std::function<void(const QString&)>& onFailed) {
  if (!data.unlockCondition) return;
  if (!data.isLock) {
    if (onFailed) onFailed(data.identifier + " is already unlocked.");
    return;
  }
  // The given value is compared on its own, not added to the progress. onSuccess runs before the
  // store, so what it changes in the item is saved too.
  if (data.CheckIfCanClaim(valueToUnlock)) {
    if (onSuccess) onSuccess(data);
    StoreInventoryData();
  } else if (onFailed) {
    onFailed("Failed to unlock the item " + data.identifier);
  }
  InformInventoryListUpdated();
}

Event<InventoryItems>& Inventory::OnInventoryListUpdated() {
  return PerRun<InventoryManager>().OnInventoryListUpdated;
}

}  // namespace hearts

// The inventory file, merged into the packaged catalogue.
#include "economy/inventory/inventory.h"
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "platform/storage/data_folder.h"
#include "support/test_run.h"

HEARTS_FUZZ_TARGET(inventory) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  // A first start resets the inventory; the file is read from the second on.
  Inventory::Init(/*triggerUpdateEvents=*/false);
  Run::Current().Folder().Write("KEY_store_inventory_data.txt", fuzz::BytesOf(input));
  run.Restart();
  Inventory::Init(/*triggerUpdateEvents=*/true);
  for (const QString& category : Inventory::GetCategories()) {
    if (const InventoryData* item = Inventory::GetSelectedItemOfCategory(category)) {
      Inventory::SetItemSelection(item->identifier, category);
    }
  }
  if (InventoryData* item = Inventory::GetData("felt_blue")) {
    Inventory::IncreaseUnlockValue(*item, "games_won");
  }
}

/*
 * Drives the inventory through its static interface, from equipping and unlocking items to merging
 * a new catalogue into the player's own. Restarts between the steps show what reaches storage, and
 * one test pins the stored text itself. Items are reached by identifier, and changes to an item go
 * straight to the inventory's own object.
 */
#include "economy/inventory/inventory.h"

#include "platform/storage/data_folder.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using InventoryTest = RunTest;

TEST_F(InventoryTest, TheFirstItemOfACategoryIsEquippedUntilAnotherIsChosen) {
  EXPECT_THAT(Inventory::GetCategories(), testing::ElementsAre("board", "background"));
  // This pair does not take effect, so the board still answers with felt_green, its first item.
  Inventory::SetItemSelection("room_moonlit", "board");
  EXPECT_EQ(Inventory::GetSelectedItemOfCategory("board")->identifier, "felt_green");

  Inventory::SetItemSelection("felt_blue", "board");
  Restart();
  EXPECT_EQ(Inventory::GetSelectedItemOfCategory("board")->identifier, "felt_blue");
  EXPECT_EQ(Inventory::GetSelectedItemOfCategory("background")->identifier, "room_parlour");
  // The raw text is compared, so the order and spelling of the fields are part of the stored
  // format. A renamed or moved field breaks this even if it can still be read back.
  EXPECT_THAT(
      Run::Current().Folder().Read("KEY_store_inventory_data.txt").value_or("").toStdString(),
      testing::StartsWith(
          R"({"Items":[{"startingIndex":0,"totalItems":0,"identifier":"felt_green",)"
          R"("title":"Green felt","detail":"","is_currency":0,"image":{"identifier":"felt_green"},)"
          R"("category":{"identifier":"board","title":"Tables","detail":"",)"
          R"("image":{"identifier":""}},"claimed":false,"isLock":false,"unlockCondition":)"
          R"({"identifier":"","valueToUnlock":0,"valueObtained":0,"gameMode":""},)"
          R"("EquippedValue":false},)"));
}

TEST_F(InventoryTest, AnItemUnlocksAtItsGoalAndCountsNoFurther) {
  InventoryData& item = *Inventory::GetData("felt_blue");
  QStringList failures;
  const auto failed = [&](const QString& text) { failures << text; };

  Inventory::UnlockTheItem(item, 2, {}, failed);
  // The goal is three wins. Losses are not what the condition counts, so they leave it alone; wins
  // 1 and 2 keep the lock, the third opens it, and the fourth is not counted, which leaves
  // valueObtained at 3.
  for (int wins = 1; wins <= 4; ++wins) {
    Inventory::IncreaseUnlockValue(item, "games_lost");
    Inventory::IncreaseUnlockValue(item, "games_won");
    EXPECT_EQ(item.isLock, wins < 3);
  }
  Inventory::UnlockTheItem(item, 3, {}, failed);

  EXPECT_EQ(item.unlockCondition->valueObtained, 3);
  EXPECT_THAT(failures, testing::ElementsAre("Failed to unlock the item felt_blue",
                                             "felt_blue is already unlocked."));
}

TEST_F(InventoryTest, AMergeAddsItemsAndMovesGoalsButKeepsProgress) {
  Inventory::IncreaseUnlockValue(*Inventory::GetData("felt_blue"), "games_won");
  // Text that does not parse changes nothing, and the merge after it still works. For felt_blue
  // that merge raises the goal to 9 and keeps the one win already counted.
  Inventory::AddOrUpdateInventory("[{");
  Inventory::AddOrUpdateInventory(R"([
      {"identifier":"felt_blue","unlockCondition":{"identifier":"games_won","valueToUnlock":9}},
      {"identifier":"felt_red","unlockCondition":{"identifier":"level","valueToUnlock":5}}])");
  Inventory::SetItemSelection("felt_green", "board");
  Restart();

  EXPECT_EQ(Inventory::GetData("felt_blue")->unlockCondition->valueToUnlock, 9);
  EXPECT_EQ(Inventory::GetData("felt_blue")->unlockCondition->valueObtained, 1);
  ASSERT_NE(Inventory::GetData("felt_red"), nullptr);
  EXPECT_TRUE(Inventory::GetData("felt_red")->isLock);
}

}  // namespace
}  // namespace hearts

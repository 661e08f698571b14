/*
 * These tests drive the helpers that turn records and lists into JSON text, store that text in the
 * run's data folder and read it back, and the catalogue that maps identifiers to picture names.
 * Results come back as optionals, so a failed load shows as an empty value. The folder and the
 * catalogue are state shared within a test, so the order of writes and edits matters.
 */
#include "foundation/files/data_save_helper.h"
#include "foundation/files/file_saver.h"
#include "foundation/files/record_helpers.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/records/reward_records.h"
#include "platform/storage/data_folder.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Files = RunTest;
using testing::ElementsAre;

TEST_F(Files, AFailedSaveSaysSoAndKeepsTheOldText) {
  EXPECT_EQ(FileCRUD::LoadFromFile("notes"), std::nullopt);
  std::vector<bool> results;
  const auto note = [&](bool saved) { results.push_back(saved); };
  FileCRUD::SaveToFile("♥ old", "notes", note);
  // From here writes fail, so the second save must report false and leave the stored text whole.
  Run::Current().Folder().StopWriting();
  FileCRUD::SaveToFile("new", "notes", note);
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_EQ(FileCRUD::LoadFromFile("notes"), "♥ old");
}

TEST_F(Files, ArraysAreWrappedOrBareAndMayFollowAByteOrderMark) {
  const std::vector<QString> names = {"coin", "gem"};
  EXPECT_EQ(JsonHelper::ToJson(names), R"({"Items":["coin","gem"]})");
  EXPECT_EQ(JsonHelper::FromJson<QString>(JsonHelper::ToJsonForNonClassArray(names)), names);

  const FileAccessorElement<int> saver;
  // The first three bytes are the UTF-8 byte order mark, which the loader has to skip before
  // parsing.
  Run::Current().Folder().Write("list.txt", "\xEF\xBB\xBF{\"Items\":[4]}");
  // Saving an empty list leaves the file as it was, so the 4 still loads. SaveArray with the same
  // empty input does replace it, and the list then no longer loads.
  saver.SaveList({}, "list");
  EXPECT_EQ(saver.LoadList("list"), std::vector{4});
  saver.SaveArray({}, "list");
  EXPECT_EQ(saver.LoadList("list"), std::nullopt);
}

TEST_F(Files, ADamagedEntryKeepsItsKeyAndSparesTheOthers) {
  // The value 7 is no record text, so "bad" loads as a key with an empty value.
  ASSERT_TRUE(
      DataSaveHelper::SaveHashTableToFile({{"bad", 7}, {"good", R"({"amount":3})"}}, "map"));
  const auto map = DataSaveHelper::LoadDataToDictionary<RewardData>("map");
  ASSERT_TRUE(map);
  EXPECT_FALSE(map->at("bad"));
  EXPECT_EQ(map->at("good")->amount, 3);
}

TEST_F(Files, CopiesCarryOverWhatMatches) {
  const auto item = CastHelper<InfoData, ItemData>::ToSecondClass({.title = "Gem"});
  EXPECT_EQ(item->title, "Gem");
  EXPECT_EQ(item->is_currency, 1);
  // Just the first match goes: removing 1 from 1, 2, 1 leaves 2, 1.
  EXPECT_THAT(ArrayHelper<int>::Remove({1, 2, 1}, 1), ElementsAre(2, 1));
}

TEST_F(Files, TheCatalogueNamesRealPicturesAndForgetsItsChanges) {
  // This is a copy, because the edits below change the shared list and its size is compared at the
  // end.
  const auto packaged = Images::GetImageListObject().ImageItemList;
  for (const ImageItem& item : packaged) {
    EXPECT_TRUE(Assets::HasPicture(Images::GetImage(item.identifer))) << qPrintable(item.identifer);
  }

  Images::AddImageItem({"coin", {"other"}}, false);
  EXPECT_EQ(Images::GetImage("coin", /*thumbnail=*/true), "Images/catalogue/coin");
  Images::AddOrReplaceItem({"Coin", {"large"}, "small"}, false);
  // ReplaceImage swaps the full picture and leaves the thumbnail "small" alone.
  Images::ReplaceImage("Coin", "sharp");
  EXPECT_EQ(Images::GetImage("Coin"), "sharp");
  EXPECT_EQ(Images::GetImage("Coin", /*thumbnail=*/true), "small");
  Images::GetImageListObject().ResetListToDefault();
  EXPECT_EQ(Images::GetImageListObject().ImageItemList.size(), packaged.size());
}

}  // namespace

}  // namespace hearts

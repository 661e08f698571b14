/*
 * Checks the rules of the achievement store: what unlocks an entry, when it can be claimed, and
 * what survives a restart, a list from the server or a damaged file. Tests report progress through
 * CheckIfAchievementMet, claim through the fixture and call Relaunch to read everything back from
 * the disk. Many of them build on the packaged games_won tiers. The last test covers the converter
 * that turns tab-separated lines into records for the list.
 */
#include "rewards/achievements/achievements.h"

#include "achievement_samples.h"
#include "foundation/files/file_crud.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "rewards/achievements/test_json_creator.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using testing::ElementsAre;

constexpr auto kFile = AchievementsManager::KEY_Achievement_Data_Store;

class AchievementStoreTest : public RunTest {
 protected:
  // A restart alone leaves the stored progress unread, which the test of a claim during the load
  // makes use of.
  void Relaunch() {
    Restart();
    LoadAchievements(*this);
  }

  // "paid", or the reason for the refusal.
  static QString Claim(const AchievementEntry& entry) {
    // Returned as soon as Claim is done, so one of the two callbacks must run within the call;
    // otherwise the outcome is empty.
    QString outcome;
    Achievements::Claim(
        entry, [&](const auto&) { outcome = "paid"; },
        [&](const QString& reason) { outcome = reason; });
    return outcome;
  }

  static std::int64_t ProgressOf(const QString& name) {
    // The entry must exist and have an unlock condition; neither is checked.
    return AchievementNamed(name)->unlockCondition->valueObtained;
  }
};

TEST_F(AchievementStoreTest, AReportUnlocksTheTiersItReachesAndRecordsTheRestInOneWrite) {
  Achievements::Init();
  QStringList unlocked;
  int writes = 0;
  Run::Current().Folder().OnStored.Listen(owner, [&] { ++writes; });
  Achievements::OnAchievementCompleted().Listen(owner, [&](const auto&, const auto& entries) {
    for (const auto& entry : entries) unlocked.append(entry->achievementName);
  });

  Achievements::CheckIfAchievementMet("games_won", 5);
  // Repeating 5 changes nothing and causes no write, and the lower 3 does not take progress back.
  Achievements::CheckIfAchievementMet("games_won", 5);
  Achievements::CheckIfAchievementMet("games_won", 3);
  EXPECT_THAT(unlocked, ElementsAre("games_won_1", "games_won_5"));
  EXPECT_EQ(writes, 1);

  Relaunch();
  EXPECT_TRUE(AchievementNamed("games_won_5")->IsClaimable());
  // The tier of 1 keeps no more than its target, while the tier of 25, still locked, records all
  // 5.
  EXPECT_EQ(ProgressOf("games_won_1"), 1);
  EXPECT_EQ(ProgressOf("games_won_25"), 5);
}

TEST_F(AchievementStoreTest, OnlyTheRightModeAndARealTargetUnlock) {
  AchievementData classic = SampleAchievement("classic", "coin", 10);
  classic.unlockCondition->gameMode = "classic";
  // A target of 0 would be met by every report, so such an entry must stay locked.
  Achievements::AddNewAchievement({classic, SampleAchievement("aimless", "coin", 0)});

  Achievements::CheckIfAchievementMet("coin", 12);
  EXPECT_FALSE(Achievements::HasClaimable());
  // The wrong mode keeps the entry locked, but its progress is recorded all the same.
  EXPECT_EQ(ProgressOf("classic"), 12);

  Achievements::CheckIfAchievementMet("coin", 10, "classic");
  EXPECT_FALSE(AchievementNamed("classic")->locked);
  EXPECT_TRUE(AchievementNamed("aimless")->locked);
}

TEST_F(AchievementStoreTest, AnAchievementIsClaimedOnceAndOnlyWhenUnlocked) {
  EXPECT_EQ(Claim(nullptr), "Achievement not found");
  EXPECT_EQ(Claim(AchievementNamed("games_won_1")), "Achievement is not unlocked yet");
  Achievements::CheckIfAchievementMet("games_won", 1);
  EXPECT_EQ(Claim(AchievementNamed("games_won_1")), "paid");
  // The claim itself has to be on the disk, or the reward could be had again after every start.
  Relaunch();
  EXPECT_EQ(Claim(AchievementNamed("games_won_1")), "Achievement already claimed");
}

TEST_F(AchievementStoreTest, TheServerRenamesAndAddsButNeverRetargetsOrResets) {
  Achievements::CheckIfAchievementMet("games_won", 7);
  // Taken before the server's list arrives, like an entry that a screen still shows. The claim
  // below must reach the same achievement under its new name.
  const AchievementEntry onScreen = AchievementNamed("games_won_1");
  const auto count = Achievements::GetAllAchievementsData().size();
  // An entry is recognised by its counter and target. So the tier of 5 becomes "fifth" and the
  // tier of 1 takes over the name games_won_5. The 30 is dropped because the tier of 25 already
  // has that name, and so is the entry without a name. Only "eighth" is new, hence count + 1.
  const std::vector served{
      SampleAchievement("fifth", "games_won", 5), SampleAchievement("games_won_5", "games_won", 1),
      SampleAchievement("games_won_25", "games_won", 30),
      SampleAchievement("eighth", "games_won", 8), SampleAchievement("", "games_won", 9)};
  Achievements::AddNewAchievement(served);
  EXPECT_EQ(Claim(onScreen), "paid");

  // The second round shows that serving the same list again adds nothing more.
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    // Arrives before the stored progress is loaded, and must not reset it.
    Achievements::AddNewAchievement(served);
    LoadAchievements(*this);
    EXPECT_EQ(Achievements::GetAllAchievementsData().size(), count + 1);
    EXPECT_TRUE(AchievementNamed("games_won_5")->claimed);
    EXPECT_TRUE(AchievementNamed("fifth")->IsClaimable());
    EXPECT_EQ(AchievementNamed("games_won_25")->Target(), 25);
    EXPECT_EQ(ProgressOf("games_won_25"), 7);
  }
  // The new tier shares the 7 wins so far and unlocks with the eighth.
  Achievements::CheckIfAchievementMet("games_won", 8);
  EXPECT_TRUE(AchievementNamed("eighth")->IsClaimable());
}

TEST_F(AchievementStoreTest, AClaimDuringTheLoadLosesNoProgress) {
  Achievements::CheckIfAchievementMet("games_started", 1);
  Achievements::CheckIfAchievementMet("ad_watched", 2);
  Restart();
  // Claims before the file has been loaded. If this stored only what is in memory, the 2 for
  // ad_watched would be lost.
  EXPECT_EQ(Claim(AchievementNamed("games_started_1")), "paid");
  Relaunch();
  EXPECT_EQ(ProgressOf("ad_watched_3"), 2);
}

TEST_F(AchievementStoreTest, ProgressIsResetOnceAndARemovedEntryLeavesItsGroup) {
  Achievements::CheckIfAchievementMet("games_won", 1);
  // When this key is missing, the next load drops all progress, so the win just unlocked cannot be
  // claimed any more.
  Preferences::DeleteKey("reset");
  Relaunch();
  EXPECT_FALSE(Achievements::HasClaimable());

  Achievements::RemoveAchievement("games_won_1");
  // The only tier that a single win reaches is gone, so the report unlocks nothing.
  Achievements::CheckIfAchievementMet("games_won", 1);
  EXPECT_FALSE(Achievements::HasClaimable());
  EXPECT_EQ(Achievements::GetAchievementsDataOfACategory("games_won", 5).size(), 1U);
  EXPECT_EQ(Achievements::GetAchievementsDataOfACategory("games_won", 1).size(), 4U);
}

TEST_F(AchievementStoreTest, TheCatalogueStandsWhateverTheFileHolds) {
  // A text that breaks off, a list where an object belongs, and entries that are null or empty.
  for (const char* text : {"{\"Items\":[{", "[1]", "{\"Items\":[null,{},{\"item\":{}}]}"}) {
    // Also replaces what the round before has saved; otherwise games_won_1 would already be
    // claimed.
    FileCRUD::SaveToFile(text, kFile);
    Relaunch();
    EXPECT_FALSE(Achievements::HasClaimable()) << text;
    Achievements::CheckIfAchievementMet("games_won", 1);
    EXPECT_EQ(Claim(AchievementNamed("games_won_1")), "paid") << text;
  }
  // Still the first text after all three rounds: the other two are valid JSON and did not replace
  // the copy.
  EXPECT_EQ(Run::Current().Folder().Read(kFile + QString(".txt.damaged")), "{\"Items\":[{");
}

TEST_F(AchievementStoreTest, TheConverterSkipsBadLinesAndWritesRecordsThatTheListReads) {
  auto& converter = Add<TestJsonCreator>();
  Frame();
  // Three lines are to be skipped: the one that starts with #, one with five fields instead of
  // six, and one whose target is not a number. The line that ends in a carriage return must still
  // count.
  converter.achTsvText =
      "#id\tname\ttext\t1\t1\t1\nshort\ta\tb\t1\t2\nbad\tBad\ttext\tten\t1\t1\n"
      "games_won\tTen Up\tWin 10\t10\t500\t0\r\ncoin\tRich\tSave\t99\t5\t2\n";
  converter.ConvertToJson();

  // The converter writes records separated by commas but no brackets, so they are added here to
  // make a list.
  const auto entries = Json::Parse<std::vector<AchievementData>>("[" + converter.FinalString + "]");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2U);
  // The name is joined from "Ten Up" and its target 10. Values are written as text and an empty
  // one stands for no progress, yet the list reads the target back as a number.
  EXPECT_THAT(converter.FinalString.toStdString(),
              testing::StartsWith(
                  R"({"achievementName":"Ten_Up_10","item":{"title":"Ten Up","identifier":)"
                  R"("games_won","detail":"Win 10","active":1},"rewards":[{"amount":500,)"
                  R"("itemIdentifier":"coin"}],"locked":true,"claimed":false,"unlockCondition":)"
                  R"({"identifier":"games_won","valueToUnlock":"10","valueObtained":"",)"
                  R"("gameMode":"","valueType":0}},)"));
  EXPECT_EQ(entries->back().Target(), 99);
  // The last column chooses the currency: 0 gave coin above, 2 gives gem.
  EXPECT_EQ(entries->back().rewards->back().itemIdentifier, "gem");
}

}  // namespace
}  // namespace hearts

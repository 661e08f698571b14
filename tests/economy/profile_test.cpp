/*
 * Covers the player's profile: its stored form, how single statistics combine new values with old
 * ones, and how it recovers from an old storage place or a broken file. Statistics are kept per
 * game mode, with experience shared between the modes and the level derived from it. The last test
 * checks that derivation alone, without a run.
 */
#include "economy/profile/profile.h"

#include <QRegularExpression>
#include <limits>

#include "economy/levels/level_stats.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using enum EPlayerStats;

constexpr auto kLegacyKey = "Key_player_info_save";
constexpr auto kFile = "Key_player_info_save.txt";

class ProfileTest : public RunTest {
 protected:
  static DataFolder& Folder() { return Run::Current().Folder(); }
};

TEST_F(ProfileTest, AGuestIsWrittenAtTheFirstChangeInTheStoredForm) {
  EXPECT_TRUE(Profile::GetPlayerName().contains(QRegularExpression("^Guest\\d{1,4}$")));
  // The stored record has no field for games_played, so this increase changes nothing and creates
  // no file. Setting the name is the first change that does.
  Profile::IncreasePlayerStats(games_played, 1);
  EXPECT_FALSE(Folder().Exists(kFile));

  Profile::SetPlayerName("Ada");
  EXPECT_EQ(
      Folder().Read(kFile).value_or("").toStdString(),
      R"({"id":"invalid","name":"Ada","avatar":"","avatarFrame":"","country":"","language":"",)"
      R"("timezone":"","stats":[{"xp":0,"mode":"classic","games_won":0,"coins_lost":0,)"
      R"("coins_won":0,"coins_max_won":0,"private_games_played":0,"private_games_won":0,)"
      R"("best_time":0,"best_score":0,"best_moves":0,"games_completed":0,"games_started":0,)"
      R"("round_completed":0,"ace_win":0,"haat_win":0,"ace_of_spade":0,"faceless_win":0,)"
      R"("disgraced_ace":0,"round_leader":0,"perfect_bid":0,"safe_bid":0,"win_8_bid":0,)"
      R"("shoot_the_moon":0,"queen_of_spade":0,"no_points":0,"no_points_win":0,"hearts_broken":0,)"
      R"("bet_8_hand":0,"double_win":0,"reshuffle":0,"games_lost":0,"last_position":0,)"
      R"("level_up":0,"broke":0,"consecutive_days":0,"share_game":0,"ad_watched":0,)"
      R"("cards_changed":0,"profile_updated":0,"consecutive_win":0,"new_location":1,)"
      R"("trump_break":0,"negative_points":0,"trump_win":0,"no_hands":0,"extra_10":0,"share":0,)"
      R"("review":0,"trump_overthrow":0}]})");
}

TEST_F(ProfileTest, EveryStatisticKeepsItsOwnValueAcrossARestart) {
  // Each statistic gets its own number as its value, so two that shared a field, or one that was
  // not stored, would read back wrongly. The check on bet_8_hand ties number 43 to its named
  // field.
  for (int number = 4; number < 50; ++number) Profile::SetPlayerStats(EPlayerStats{number}, number);
  Restart();
  for (int number = 4; number < 50; ++number) {
    EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats{number}), number);
  }
  EXPECT_EQ(Profile::GetPlayerStatsOfAGameMode(EGameMode::classic).bet_8_hand, 43);
}

TEST_F(ProfileTest, RecordsKeepTheirBestValue) {
  // Time and moves keep the lowest value, 30, while the score keeps the highest, 40. Setting
  // coins_won also feeds coins_max_won, which holds on to 40 when the count itself goes to 35.
  for (const EPlayerStats stat : {best_time, best_moves, best_score, coins_won}) {
    for (const int value : {30, 40, 35}) Profile::SetPlayerStats(stat, value);
  }
  EXPECT_EQ(Profile::GetPlayerStats(best_time), 30);
  EXPECT_EQ(Profile::GetPlayerStats(best_moves), 30);
  EXPECT_EQ(Profile::GetPlayerStats(best_score), 40);
  EXPECT_EQ(Profile::GetPlayerStats(coins_max_won), 40);

  // Zero is taken as a reset even though it is no better score. The coins go from 35 to 535, which
  // beats the record of 40.
  Profile::SetPlayerStats(best_score, 0);
  Profile::IncreasePlayerStats(coins_won, 500);
  EXPECT_EQ(Profile::GetPlayerStats(best_score), 0);
  EXPECT_EQ(Profile::GetPlayerStats(coins_max_won), 535);
}

TEST_F(ProfileTest, CountersAddUpOverModesButExperienceIsShared) {
  const EGameMode second{1};
  // A mode without a record reads as 0, while the classic record starts with new_location at 1.
  EXPECT_EQ(Profile::GetPlayerStats(new_location, second), 0);
  Profile::IncreasePlayerStats(games_won, 2, second);
  Profile::IncreasePlayerStats(games_won, 1);
  Profile::IncreasePlayerStats(xp, 100);

  EXPECT_EQ(Profile::GetPlayerTotalStats(games_won), 3);
  EXPECT_EQ(Profile::GetPlayerTotalStats(xp), 100);
  // The 100 experience was earned in the default mode, yet it puts the second mode at level 2 as
  // well, since level 2 begins at 100.
  EXPECT_EQ(Profile::GetPlayerStats(level, second), 2);
}

TEST_F(ProfileTest, TheLegacyCopySurvivesAKillAtAnyStepOfItsTakeOver) {
  // The number is how many writes still reach storage before the kill. The new file has to be
  // written before the old key is removed, or a kill between the two would lose the name; a start
  // after any of these points finishes the job.
  for (int writes = 0; writes <= 2; ++writes) {
    Reinstall();
    Preferences::SetString(kLegacyKey, R"({"name":"Old"})");
    KillAfterWrites(writes);
    Profile::Init();
    Restart();

    EXPECT_EQ(Profile::GetPlayerName(), "Old");
    EXPECT_EQ(Profile::GetPlayerTotalStats(level), 1);
    EXPECT_FALSE(Preferences::HasKey(kLegacyKey));
  }
}

TEST_F(ProfileTest, AnUnreadableFileIsKeptAside) {
  // The text breaks off in the middle of a key. The next change would write over it, so the
  // original is first kept under the added suffix.
  Folder().Write(kFile, R"({"name":"Ada","sta)");
  Profile::IncreasePlayerStats(xp, 5);
  EXPECT_EQ(Folder().Read(QString(kFile) + ".damaged"), R"({"name":"Ada","sta)");
}

TEST(LevelStatsTest, PlacesExperienceOnTheCurve) {
  struct Case {
    std::int64_t xp, level, gained, needed;
  };
  // Negative experience stays in level 1. Up to level 101 a level begins at its exact threshold,
  // as 100 does for level 2. Beyond it each step is a flat 1,199,000 and a full step still belongs
  // to the lower level: 11,000,000 plus 1,199,000 is level 101, and one more point is level 102.
  for (const Case& row : std::vector<Case>{
           {-5, 1, -5, 100},
           {99, 1, 99, 100},
           {100, 2, 0, 300},
           {20'000, 11, 0, 4200},
           {11'000'000, 101, 0, 1'199'000},
           {12'199'000, 101, 1'199'000, 1'199'000},
           {12'199'001, 102, 1, 1'199'000},
           {std::numeric_limits<std::int64_t>::max(), 7'692'553'825'658, 932'807, 1'199'000},
       }) {
    const LevelStats stats = LevelStats::GetLevelStats(row.xp);
    EXPECT_EQ(std::tuple(stats.currentLevel, stats.xpInCurrentLevel, stats.xpToLevelUp),
              std::tuple(row.level, row.gained, row.needed));
  }
  EXPECT_EQ(LevelStats::GetRequiredXpForLevel(0), 100);
  // One flat step of 1,199,000 on top of this gives the 11,000,000 at which level 101 begins.
  EXPECT_EQ(LevelStats::GetRequiredXpForLevel(100), 9'801'000);
}

}  // namespace
}  // namespace hearts

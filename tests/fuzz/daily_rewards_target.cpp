// The daily-reward file and the collected days kept beside it, read at a start and claimed from.
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "support/test_run.h"

namespace {

// For a callback that the target has no use for.
const auto kIgnore = [](const auto&... /*arguments*/) {};

}  // namespace

HEARTS_FUZZ_TARGET(daily_rewards) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  // Up to the first line break, the collected days; after it, the file.
  const QByteArray bytes = fuzz::BytesOf(input);
  const qsizetype lineEnd = bytes.indexOf('\n');
  Preferences::SetString(DailyRewardsManager::KEY_DAILY_REWARD_COLLECT_STATUS,
                         QString::fromUtf8(bytes.left(std::max<qsizetype>(lineEnd, 0))));
  Run::Current().Folder().Write(QString(DailyRewardsManager::KEY_DAILY_REWARD_FILE_NAME) + ".txt",
                                bytes.mid(lineEnd + 1));
  run.Restart();
  DailyRewards::Init(/*triggerActions=*/true);
  run.Frame();
  DailyRewards::IsDailyRewardAvailable(/*includeMissedItems=*/true);
  for (const DailyRewardsData& day : DailyRewards::GetDailyRewards()) {
    DailyRewards::ClaimTheDailyReward(day, kIgnore, kIgnore);
    DailyRewards::ClaimMissedReward(day, kIgnore, kIgnore);
  }
  for (const auto& streak : DailyRewards::GetDailyRewardsWithStreakRewards().streakRewards) {
    DailyRewards::ClaimStreakRewards(streak.value, kIgnore, kIgnore);
  }
  DailyRewards::GetDailyRewardStreak();
  run.Wait(1);
}

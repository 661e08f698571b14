// The achievements file, and the achievement list that the game downloads.
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "platform/storage/data_folder.h"
#include "rewards/achievements/achievements.h"
#include "support/test_run.h"

namespace {

// For a callback that the target has no use for.
const auto kIgnore = [](const auto&... /*arguments*/) {};

}  // namespace

HEARTS_FUZZ_TARGET(achievements) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  // The first byte chooses which of the two the rest is.
  const bool downloaded = !input.empty() && (input[0] & 1) != 0;
  const QByteArray record = fuzz::BytesOf(input.subspan(input.empty() ? 0 : 1));
  if (!downloaded) {
    Run::Current().Folder().Write(QString(AchievementsManager::KEY_Achievement_Data_Store) + ".txt",
                                  record);
    run.Restart();
  }
  Achievements::Init();
  run.Wait(2);
  if (downloaded) {
    // As the download's handler takes a list.
    if (auto entries = Json::Parse<std::vector<AchievementData>>(QString::fromUtf8(record))) {
      Achievements::AddNewAchievement(std::move(*entries));
    }
  }
  for (const char* stat : {"coin", "games_won", "level"}) {
    Achievements::CheckIfAchievementMet(stat, 1'000'000, "classic");
  }
  for (const AchievementEntry& entry : Achievements::GetAllAchievementsData()) {
    Achievements::Claim(entry, kIgnore, kIgnore);
  }
  run.Restart();
  Achievements::Init();
  run.Wait(2);
}

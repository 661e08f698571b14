// The profile file, and the copy of it that older versions kept in the preferences.
#include "economy/levels/level_stats.h"
#include "economy/profile/profile.h"
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

HEARTS_FUZZ_TARGET(profile) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  // The first byte chooses where the record lies.
  const bool legacy = !input.empty() && (input[0] & 1) != 0;
  const QByteArray record = fuzz::BytesOf(input.subspan(input.empty() ? 0 : 1));
  if (legacy) {
    Preferences::SetString("Key_player_info_save", QString::fromUtf8(record));
  } else {
    Run::Current().Folder().Write("Key_player_info_save.txt", record);
  }
  run.Restart();
  Profile::GetPlayerName();
  for (const auto stat : {EPlayerStats::xp, EPlayerStats::level, EPlayerStats::games_won}) {
    LevelStats::GetLevelStats(Profile::GetPlayerTotalStats(stat));
  }
  Profile::IncreasePlayerStats(EPlayerStats::games_played, 1);
  Profile::SetPlayerName("Ada");
}

// The saved game, resumed at a headless table and played on for a while.
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "hearts/headless_table.h"
#include "hearts/saved_game/save_state_handler_hearts.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace {

constexpr int kFrames = 1500;

}  // namespace

HEARTS_FUZZ_TARGET(saved_game) {
  using namespace hearts;
  TestRun run;
  PrintLog::StopLog();
  Currency::Init();
  Profile::Init();
  Preferences::SetString("key_game_saved_data", fuzz::TextOf(input));
  // Without one the table deals a new game, which tells nothing about the reader.
  if (!SaveStateHandlerHearts::IfSaveDataExist()) return;
  HeadlessTable& table = run.LoadScene<HeadlessTable>();
  for (int frame = 0; frame < kFrames && !table.IsFinished(); ++frame) {
    if (Run::Current().Scenes().CurrentScene() != &table) return;
    table.Act();
    run.clock.Advance(1);
    Run::Current().Loop().Step();
  }
}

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

// Enough for the rest of a round, with the game's own pauses.
constexpr int kFrames = 600;

// Or the table is left, as it is when the record is refused.
bool RoundIsOver(const hearts::HeartsEngine& engine) {
  using enum hearts::GamePhase;
  return engine.Phase() == betweenRounds || engine.Phase() == gameOver || engine.Phase() == leaving;
}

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
  // The resumed round is played out; the rounds after it are a new game's.
  for (int frame = 0; frame < kFrames && !RoundIsOver(table.engine); ++frame) {
    table.Act();
    run.clock.Advance(1);
    Run::Current().Loop().Step();
  }
  if (!RoundIsOver(table.engine)) fuzz::Fail("a resumed game stands still");
}

// Plays headless games in long frames.
#pragma once

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "endgame.h"
#include "foundation/reports/print_log.h"
#include "headless_table.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {

// Gives a test one headless table with the human at seat 0. NewGame or Resume has to run first,
// because the engine and card helpers go through the table pointer.
class GameTest : public RunTest {
 protected:
  static constexpr int kStake = kEndgameStake;
  static constexpr int kStartCoins = 2000;

  static QString StoredText() { return Preferences::GetString("key_game_saved_data"); }
  static void Store(const QString& text) { Preferences::SetString("key_game_saved_data", text); }
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static std::int64_t Stat(EPlayerStats stat) { return Profile::GetPlayerTotalStats(stat); }

  void OpenTable() {
    PrintLog::StopLog();
    table = &LoadScene<HeadlessTable>();
    Frame();
  }

  void NewGame() {
    // Set before the scene loads, so that the table opens with this stake.
    OrvekConstants::CoinsPerPoint() = kStake;
    OpenTable();
  }

  void Resume(const SaveStateHearts& state) {
    // The save has to be in the preferences before the table opens, because the table looks for it
    // while loading.
    Store(Json::Text(state));
    OpenTable();
    ASSERT_TRUE(WaitUntil([this] { return Engine().Phase() != GamePhase::loading; }));
  }

  // The player moves until `done`; false if the game stalls before that.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& done) {
    // Each pass advances the clock by a whole second; the cap turns a stalled game into a false
    // result instead of an endless loop.
    for (int frames = 0; frames < 20'000; ++frames) {
      if (done()) return true;
      table->Act();
      // Asked again after Act, because a phase that the move itself starts, such as a flying card,
      // can be over after the one-second step.
      if (done()) return true;
      clock.Advance(1);
      Run::Current().Loop().Step();
    }
    return false;
  }

  [[nodiscard]] bool PlayUntil(GamePhase phase) {
    return PlayUntil([&] { return Engine().Phase() == phase; });
  }

  HeartsEngine& Engine() const { return table->engine; }
  Card& TheCard(const QString& text) const {
    return Engine().Deck.GetCardOfIndex(CardOf(text).Index);
  }
  CardValues HandOf(Seat seat) const { return ValuesOf(Engine().Seats[seat].CardList); }

  HeadlessTable* table = nullptr;
};

}  // namespace hearts

// Plays headless games in long frames, and makes saved games that are about to end.
#pragma once

#include "card_text.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/reports/print_log.h"
#include "headless_table.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {

class GameTest : public RunTest {
 protected:
  static constexpr int kStake = 500;
  static constexpr int kStartCoins = 2000;

  static QString StoredText() { return Preferences::GetString("key_game_saved_data"); }
  static void Store(const QString& text) { Preferences::SetString("key_game_saved_data", text); }
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static std::int64_t Stat(EPlayerStats stat) { return Profile::GetPlayerTotalStats(stat); }

  // Late in round 3, with the human to lead and every other card gathered.
  static SaveStateHearts Endgame(const PerSeat<QString>& hands, const PerSeat<int>& taken,
                                 const PerSeat<int>& totals) {
    SaveStateHearts state{.gameRound = 3,
                          .heartBroken = true,
                          .continueBtnPressed = true,
                          .directionIndex = 2,
                          .hasHeartBroken = true,
                          .scoreData = true,
                          .cardSpread = true,
                          .EntryFee = kStake};
    CardValues played = NewDeck();
    for (const Seat seat : kSeats) {
      PlayerStateHearts player{.Index = seat, .ScoreHand = taken[seat], .BotProfileIndex = seat};
      for (const CardValue card : CardsOf(hands[seat])) {
        player.cardDataList.push_back({card.Index, seat});
        std::erase(played, card);
      }
      state.playerList.push_back(player);
      state.scoreDataList.push_back({seat, {totals[seat], 0}});
    }
    for (const CardValue card : played) state.allThrownCardList.push_back({card.Index, 0});
    state.heartCount = static_cast<int>(OfSuit(played, Suit::heart).size());
    state.queenOfSpade = Holds(played, kQueenOfSpades);
    return state;
  }

  // No points are left in the hands; the human has taken 20 and the seat after it 6.
  static SaveStateHearts SkippableEndgame(const PerSeat<int>& totals) {
    return Endgame({{"2C 3C 4C", "5C 6C 7C", "8C 9C TC", "2D 3D 4D"}}, {{20, 6, 0, 0}}, totals);
  }

  void OpenTable() {
    PrintLog::StopLog();
    table = &LoadScene<HeadlessTable>();
    Frame();
  }

  void NewGame() {
    OrvekConstants::CoinsPerPoint() = kStake;
    OpenTable();
  }

  void Resume(const SaveStateHearts& state) {
    Store(Json::Text(state));
    OpenTable();
    ASSERT_TRUE(WaitUntil([this] { return Engine().Phase() != GamePhase::loading; }));
  }

  // The player moves until `done`; false if the game stalls before that.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& done) {
    for (int frames = 0; frames < 20'000; ++frames) {
      if (done()) return true;
      table->Act();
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

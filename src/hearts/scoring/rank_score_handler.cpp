/*
 * Settles a finished game for the human seat. UpdateRank must run first, since the coins and the
 * statistics both depend on the Rank it stores; before that Rank is 0, which counts as neither won
 * nor lost.
 */
#include "hearts/scoring/rank_score_handler.h"

#include "ads/rating/game_rating_manager.h"
#include "economy/wallet/currency.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/hearts_engine.h"
#include "hearts/scoring/owed_prize.h"
#include "hearts/statistics/user_data_manager.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

int Prize() { return RankScoreHandler::PrizeFor(OrvekConstants::CoinsPerPoint()); }

}  // namespace

// A stake of 50 pays 100; a product too large for an int stops at the limit instead of
// overflowing.
int RankScoreHandler::PrizeFor(int stake) { return SaturatingMultiply(stake, 2); }

std::array<Seat, kSeatCount> RankScoreHandler::UpdateRank() {
  const PerSeat<int> totals = _engine.Sheet.Totals();
  const auto seatsByRank = SeatsByRank(totals);
  // Places follow the position in the list, so seats with equal totals still get different ranks.
  for (int rank = 1; const Seat seat : seatsByRank) {
    _engine.Seats[seat].finalScore = totals[seat];
    _engine.Seats[seat].Rank = rank++;
  }
  return seatsByRank;
}

int RankScoreHandler::GetRankOfPlayers(Seat playerId) const { return _engine.Seats[playerId].Rank; }

void RankScoreHandler::CoinAfterGameOver() const {
  const Preferences::Transaction together;
  SaveStateHandlerHearts::ClearSavedData();
  if (HumanWon()) OwedPrize::Add(Prize());
  if (HumanLost()) Currency::DecreaseCurrency(ECurrency::coin, OrvekConstants::CoinsPerPoint());
}

// Second place is neither a win nor a loss: it adds only to the completed games and their
// experience, and the winning streak goes on.
void RankScoreHandler::CountTheResult() const {
  if (HumanWon()) {
    if (_engine.Seats.Human().finalScore == 0) UserDataManager::IncrementNoPointsWin();
    UserDataManager::IncrementGameWin();
    UserDataManager::IncrementXpValues("game_win");
    GameRatingManager::Instance().IncreaseGameWonCount();
    UserDataManager::IncrementCoinsWon(Prize());
  } else if (HumanLost()) {
    UserDataManager::IncrementGameLost();
    UserDataManager::IncrementXpValues("game_lost");
    UserDataManager::IncrementCoinsLost(OrvekConstants::CoinsPerPoint());
  }
  UserDataManager::IncrementGameCompleted();
  UserDataManager::IncrementXpValues("game_complete");
}

}  // namespace hearts

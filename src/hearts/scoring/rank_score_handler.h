// The end of a game: the places, the stake, and what the result adds to the statistics.
#pragma once

#include "hearts/rules/vocabulary.h"

namespace hearts {

class HeartsEngine;

class RankScoreHandler {
 public:
  explicit RankScoreHandler(HeartsEngine& engine) : _engine(engine) {}

  // What the winner of a game is paid.
  static int PrizeFor(int stake);

  // Gives every seat its `finalScore` and `Rank`, and returns the seats, winner first.
  std::array<Seat, kSeatCount> UpdateRank();
  // 1 to 4.
  int GetRankOfPlayers(Seat playerId) const;
  // In one write, deletes the saved game and either takes the stake or notes the prize as owed.
  void CoinAfterGameOver() const;
  void CountTheResult() const;

 private:
  bool HumanWon() const { return GetRankOfPlayers(kHumanSeat) == 1; }
  bool HumanLost() const { return GetRankOfPlayers(kHumanSeat) > 2; }

  HeartsEngine& _engine;
};

}  // namespace hearts

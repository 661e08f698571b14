// The score sheet: what each seat scored in every finished round.
#pragma once

#include "hearts/rules/rules.h"
#include "hearts/saved_game/save_state_hearts.h"

namespace hearts {

class ScoreUIManager {
 public:
  void AddRoundScores(const PerSeat<int>& roundScores) {
    scoreDataList.resize(kSeatCount);
    for (Seat seat = 0; ScoreData & column : scoreDataList) {
      column.playerId = seat;
      column.roundScores.push_back(roundScores[seat++]);
    }
  }

  PerSeat<int> Totals() const { return TotalsOf(scoreDataList); }
  bool IsGameOver() const { return EndsTheGame(Totals()); }

  // In seat order; empty until the first round is scored.
  std::vector<ScoreData> scoreDataList;
};

}  // namespace hearts

// Decides when to ask the player for a rating: after enough sessions, days, play time and wins, at
// most once in a run, and never again once they have chosen to rate.
#pragma once

#include <QString>
#include <vector>

#include "foundation/remote_config/records/ad_records.h"

namespace hearts {

class GameRatingManager {
 public:
  // The first use in a run counts its session.
  static GameRatingManager& Instance();
  GameRatingManager();

  void SetRateConditions(const GameRatingConditionData& data);
  void SetRateConditions(int minSessionsBeforeAsk, int minDaysBetweenAsks,
                         int requiredPlayTimeMinutes);
  // An empty list changes nothing.
  void SetRateFrequencyOnWinList(const std::vector<int>& winThresholds);
  // Asks the next decision to start afresh, if that has not been done for this version of the app.
  void SetTheResetFlag(bool reset) { _resetAsked = reset; }

  // Changes nothing but a pending reset; the counters move when the prompt is shown.
  bool ShouldAskForRating();

  void IncrementSessionCount();
  void IncreaseGameWonCount();
  void IncrementRatePanelShownCount();
  void SetHasRated();
  void ResetRatingSystem();

  double GetPlayTimeMinutes() const;
  void SetGameOpenTime();

 private:
  struct RatingConditions {
    // Only the first counts. With none, the n-th prompt needs n * n wins.
    std::vector<int> RatePanelFrequencyOnWin;
    int MinSessionsBeforeAsk = 1;
    int MinDaysBetweenAsks = 3;
    int RequiredPlayTimeMinutes = 5;
  };

  void ApplyPendingReset();
  double WinsNeeded() const;

  RatingConditions _conditions;
  bool _resetAsked = false;
  bool _hasAskedThisSession = false;
  bool _sessionCounted = false;
};

}  // namespace hearts

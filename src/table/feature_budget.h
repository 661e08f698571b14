// How many more times the player may use a feature that an advertisement refills. The count is
// stored, so it lasts across games and restarts; until the first use it is the remote total.
#pragma once

#include <QString>

#include "foundation/remote_config/remote_values.h"

namespace hearts {

class FeatureBudget {
 public:
  static FeatureBudget ReDeals();
  static FeatureBudget HistoryViews();

  int Remaining() const;
  // What a refill gives.
  int Total() const;
  bool HasAny() const { return Remaining() > 0; }
  // As in "2/3".
  QString Text() const;

  // False, and nothing changes, when none is left.
  bool Spend() const;
  void Refill() const;

 private:
  FeatureBudget(const char* remainingKey, const char* totalKey, int RemoteValues::*remoteTotal)
      : _remainingKey(remainingKey), _totalKey(totalKey), _remoteTotal(remoteTotal) {}

  const char* _remainingKey;
  const char* _totalKey;
  int RemoteValues::*_remoteTotal;
};

}  // namespace hearts

// Follows every change of the wallet through a soak, restarts included, and sorts it into stakes,
// prizes, spending and other credits. It notes anything that cannot be honest: a balance below 0,
// a balance that changed across a restart, a game settled twice, a stake or prize of the wrong
// size, or a prize paid that was never owed.
#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/core/owner.h"

namespace hearts {

class SoakLedger {
 public:
  struct Sums {
    std::int64_t stakes = 0;
    std::int64_t prizesOwed = 0;
    std::int64_t prizesPaid = 0;
    std::int64_t spent = 0;
    std::int64_t credited = 0;
    // Games that took a stake or owed a prize.
    int settlements = 0;
  };

  // In a run that has just started: compares the stored balances with the last ones heard, and
  // follows the wallet and the store from now on.
  void Follow();
  // Before the run ends.
  void Stop() { _listening.StopAll(); }
  // After each step: a game at the table, or saved, is open for one settlement.
  void Look();

  // The wallet's change since the install, against the sum of what was recorded.
  void CheckTotals();

  const Sums& Totals() const { return _sums; }
  QString Summary() const;
  // What went wrong, in the order in which it was noticed.
  QStringList faults;

 private:
  void Heard(const QString& currency, std::int64_t balance);
  void SortCoins(std::int64_t before, std::int64_t delta);
  void LookAtOwedPrize();
  void Settle(const QString& how);

  Owner _listening;
  bool _following = false;
  std::array<std::int64_t, 2> _start{};
  std::array<std::int64_t, 2> _balance{};
  int _owed = 0;
  bool _gameOpen = false;
  Sums _sums;
};

}  // namespace hearts

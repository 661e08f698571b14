// Coins that the player has won but that have not reached the wallet yet. The amount is stored, and
// falls in the same write in which the wallet rises, so a prize is paid exactly once whenever the
// app stops. What a flight leaves is credited when the game scene ends, or at the next start.
#pragma once

#include <cstdint>

namespace hearts {

struct OwedPrize {
  static int Amount();
  static void Add(int coins);
  // Moves that many coins into the wallet, but never more than are owed.
  static void Credit(std::int64_t portion);
  static void CreditAll() { Credit(Amount()); }
};

}  // namespace hearts

// Coins and gems that the player has won (at a level-up, or from an interstitial's bundle) but that
// have not all reached the wallet yet. What is owed falls in the same write in which the wallet
// rises, so a reward is paid exactly once however the app stops; what a flight leaves is paid at
// the next menu.
#pragma once

#include <functional>

#include "economy/wallet/currency_names.h"

namespace hearts {

struct OwedLevelRewards {
  static int Amount(ECurrency currency);
  static void Add(ECurrency currency, std::int64_t amount);
  // Moves that much into the wallet, but never more than is owed.
  static void Credit(ECurrency currency, std::int64_t portion);
  static void CreditAll();
  // For a flight that carries what is owed.
  static std::function<void(std::int64_t)> CreditOf(ECurrency currency) {
    return [currency](std::int64_t portion) { Credit(currency, portion); };
  }
};

}  // namespace hearts

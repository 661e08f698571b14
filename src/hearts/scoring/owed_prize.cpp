/*
 * Keeps the debt under one preference key, which Store deletes once nothing is owed.
 */
#include "hearts/scoring/owed_prize.h"

#include <algorithm>

#include "economy/wallet/currency.h"
#include "platform/core/numbers.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKey = "key_owed_prize";

void Store(int amount) {
  if (amount > 0) {
    Preferences::SetInt(kKey, amount);
  } else {
    Preferences::DeleteKey(kKey);
  }
}

}  // namespace

int OwedPrize::Amount() { return std::max(Preferences::GetInt(kKey), 0); }

void OwedPrize::Add(int coins) { Store(SaturatingAdd(Amount(), coins)); }

void OwedPrize::Credit(std::int64_t portion) {
  // With 30 owed, a portion of 50 pays 30; a zero or negative portion pays nothing and leaves both
  // amounts untouched.
  const int coins = std::min(Saturate<int>(portion), Amount());
  if (coins <= 0) return;
  const Preferences::Transaction together;
  Store(Amount() - coins);
  Currency::IncreaseCurrency(ECurrency::coin, coins);
}

}  // namespace hearts

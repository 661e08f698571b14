/*
 * Keeps one stored amount per currency, which Add raises and Credit lowers while paying the
 * wallet; a key is kept only while something is owed.
 */
#include "economy/level_up/owed_level_rewards.h"

#include <algorithm>

#include "economy/wallet/currency.h"
#include "platform/core/numbers.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

QString KeyOf(ECurrency currency) { return "key_owed_level_rewards_" + NameOf(currency); }

void Store(ECurrency currency, int amount) {
  if (amount > 0) {
    Preferences::SetInt(KeyOf(currency), amount);
  } else {
    Preferences::DeleteKey(KeyOf(currency));
  }
}

}  // namespace

int OwedLevelRewards::Amount(ECurrency currency) {
  return std::max(Preferences::GetInt(KeyOf(currency)), 0);
}

void OwedLevelRewards::Add(ECurrency currency, std::int64_t amount) {
  // A sum beyond the int range is held at the largest int.
  if (amount > 0)
    Store(currency, Saturate<int>(SaturatingAdd<std::int64_t>(Amount(currency), amount)));
}

void OwedLevelRewards::Credit(ECurrency currency, std::int64_t portion) {
  // With 50 owed, a portion of 80 pays 50, and a further call finds nothing left and returns, so
  // repeated portions cannot overpay.
  const int amount = std::min(Saturate<int>(portion), Amount(currency));
  if (amount <= 0) return;
  const Preferences::Transaction together;
  Store(currency, Amount(currency) - amount);
  Currency::IncreaseCurrency(currency, amount);
}

void OwedLevelRewards::CreditAll() {
  for (const ECurrency currency : {ECurrency::coin, ECurrency::gem}) {
    Credit(currency, Amount(currency));
  }
}

}  // namespace hearts

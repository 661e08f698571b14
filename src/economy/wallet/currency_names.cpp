/*
 * Maps currencies to their stored names and back, and picks the picture for an amount. Both
 * directions rest on `NameOf`, so a renamed currency no longer matches names that were saved
 * before.
 */
#include "economy/wallet/currency_names.h"

namespace hearts {
namespace {

constexpr std::int64_t kBigHeap = 50;

}  // namespace

QString NameOf(ECurrency currency) {
  if (currency == ECurrency::coin) return "coin";
  return currency == ECurrency::gem ? "gem" : "none";
}

QString CurrencyNames::GetCoinImageName(std::int64_t coins) {
  if (coins == 1) return coin_single;
  // Below 50 it is the small heap, for 0 and negative amounts too; 50 itself is big.
  return coins < kBigHeap ? coin_small_heap : coin_big_heap;
}

QString CurrencyNames::GetCurrencyImageName(std::int64_t amount, ECurrency currency) {
  if (currency == ECurrency::coin) return amount == 1 ? coin_single : coin_small_heap;
  if (currency != ECurrency::gem) return {};
  if (amount == 1) return gem_single;
  return amount < kBigHeap ? gem_small_heap : gem_big_heap;
}

ECurrency CurrencyNames::GetCurrencyType(const QString& name) {
  // An unknown name parses to nothing, which is not equal to gem and so gives coins.
  return Parse(name) == ECurrency::gem ? ECurrency::gem : ECurrency::coin;
}

std::optional<ECurrency> CurrencyNames::Parse(const QString& name) {
  for (const ECurrency currency : kAllCurrencies) {
    if (NameOf(currency) == name) return currency;
  }
  return std::nullopt;
}

}  // namespace hearts

// The currencies, their stored names, and the catalogue pictures that stand for an amount.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace hearts {

enum class ECurrency : std::int32_t { coin, gem, none };

inline constexpr std::array kAllCurrencies{ECurrency::coin, ECurrency::gem, ECurrency::none};

QString NameOf(ECurrency currency);

struct CurrencyNames {
  static constexpr auto coin_single = "coin";
  static constexpr auto coin_small_heap = "coin_small_heap";
  static constexpr auto coin_big_heap = "coin_multiple";
  static constexpr auto gem_single = "gem";
  static constexpr auto gem_small_heap = "gem_small_heap";
  static constexpr auto gem_big_heap = "gem_multiple";

  static QString GetCoinImageName(std::int64_t coins);
  // Unlike `GetCoinImageName`, never the big heap of coins. Empty for `none`.
  static QString GetCurrencyImageName(std::int64_t amount, ECurrency currency);
  // Anything but "gem" counts as coins.
  static ECurrency GetCurrencyType(const QString& name);
  // The currency of exactly this name.
  static std::optional<ECurrency> Parse(const QString& name);
};

}  // namespace hearts

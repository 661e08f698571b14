// The wallet: the player's coins and gems. It starts on first use, and every change is stored at
// once and announced. A balance is never below 0.
#pragma once

#include "economy/wallet/currency_names.h"
#include "platform/core/event.h"

namespace hearts {

struct Currency {
  static void Init();

  static void IncreaseCurrency(ECurrency currency, std::int64_t amount);
  static void DecreaseCurrency(ECurrency currency, std::int64_t amount);
  static void SetCurrencyValue(ECurrency currency, int amount);
  // For display, a new player has nothing until the first increase or decrease.
  static std::int64_t GetCurrencyValue(ECurrency currency, bool valueToDisplay = false);
  // Whether the coins are those of a fresh install.
  static bool IsCurrentCurrencySameAsDefault();

  static void SetCurrencyAnimateState(bool canAnimate);
  static void RemoveListeners();

  // The currency's name and its new balance.
  static Event<QString, std::int64_t>& OnCurrencyUpdated();
  static Event<bool>& OnAnimateStatusChange();
};

}  // namespace hearts

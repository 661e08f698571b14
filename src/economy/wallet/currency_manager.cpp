/*
 * Holds the balances in memory and writes them to the preferences on each change. Increase,
 * decrease and set all end in `Change`, which clamps the balance, holds it, stores it and then
 * announces it. Loading goes through `Hold` as well, but saves nothing. The stored list of
 * identifiers decides which balances are read at the next start. A separate flag marks a new
 * player, whose starting coins are kept out of the displayed value.
 */
#include "economy/wallet/currency_manager.h"

#include <algorithm>

#include "economy/wallet/currency_names.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// These strings name data on the player's device. Changing one abandons what was saved under it.
constexpr auto KEY_CURRENCY_DATA = "key_saved_currency_data";
constexpr auto KEY_OLD_CURRENCY_TRANSFERED = "old_currency_data_transfered";
constexpr auto kFirstLoginKey = "Key_first_time_login";
constexpr int kDefaultCoins = 2000;

float GetDefaultCurrency(const QString& identifier) {
  return identifier == NameOf(ECurrency::coin) ? kDefaultCoins : 0;
}

std::vector<QString> StoredIdentifiers() {
  auto stored = Json::Parse<std::vector<QString>>(Preferences::GetString(KEY_CURRENCY_DATA));
  // Missing, unreadable and empty lists all fall back to the built-in currencies, "none" included.
  if (stored && !stored->empty()) return *stored;
  std::vector<QString> all(kAllCurrencies.size());
  std::ranges::transform(kAllCurrencies, all.begin(), [](ECurrency one) { return NameOf(one); });
  return all;
}

// Earlier versions stored the amounts as integers.
void TransferOldCurrencyData(const std::vector<QString>& identifiers) {
  if (Preferences::GetFlag(KEY_OLD_CURRENCY_TRANSFERED)) return;
  // The amounts and the flag belong to one transaction, so that the transfer is not marked as done
  // without its amounts.
  const Preferences::Transaction together;
  for (const QString& identifier : identifiers) {
    const int amount = Preferences::GetInt(identifier);
    // An amount of 0 or less writes nothing, which leaves the stored float or the default to the
    // load.
    if (amount > 0) Preferences::SetFloat(identifier, static_cast<float>(amount));
  }
  Preferences::SetFlag(KEY_OLD_CURRENCY_TRANSFERED, true);
}

}  // namespace

CurrencyManager::CurrencyManager() : _isNewUser(Preferences::GetFlag(kFirstLoginKey, true)) {
  LoadSavedCurrencyData();
}

void CurrencyManager::IncreaseCurrency(const QString& identifier, std::int64_t amount) {
  Change(identifier, SaturatingAdd(Balance(identifier), amount), /*endsFirstLogin=*/true);
}

void CurrencyManager::DecreaseCurrency(const QString& identifier, std::int64_t amount) {
  // A currency that the wallet lacks starts at nothing, whatever is taken from it.
  if (!_amounts.contains(identifier)) return Change(identifier, 0, /*endsFirstLogin=*/true);
  // Goes through the increase with the sign turned; saturation covers the smallest integer, which
  // has no positive counterpart. Taking 300 from 200 gives -100, which `Change` raises to 0.
  IncreaseCurrency(identifier, SaturatingMultiply(amount, -1));
}

void CurrencyManager::SetCurrencyValue(const QString& identifier, std::int64_t amount) {
  // Leaves the new-player flag alone, so the displayed value of a new player stays 0 after a set.
  Change(identifier, amount, /*endsFirstLogin=*/false);
}

std::int64_t CurrencyManager::GetCurrencyValue(const QString& identifier,
                                               bool valueToDisplay) const {
  return valueToDisplay && _isNewUser ? 0 : Balance(identifier);
}

bool CurrencyManager::IsCurrentCurrencySameAsDefault() const {
  return Balance(NameOf(ECurrency::coin)) == kDefaultCoins;
}

void CurrencyManager::LoadSavedCurrencyData() {
  const std::vector<QString> identifiers = StoredIdentifiers();
  // Has to come before the loop, which reads the floats that the transfer writes.
  TransferOldCurrencyData(identifiers);
  for (const QString& identifier : identifiers) {
    Hold(identifier, Preferences::GetFloat(identifier, GetDefaultCurrency(identifier)));
    OnCurrencyUpdated.Raise(identifier, Balance(identifier));
  }
}

std::int64_t CurrencyManager::Balance(const QString& identifier) const {
  // An identifier that is not held reads as 0.
  return Saturate<std::int64_t>(_amounts.value(identifier));
}

void CurrencyManager::Change(const QString& identifier, std::int64_t balance, bool endsFirstLogin) {
  balance = std::max<std::int64_t>(balance, 0);
  // Held before it is saved and announced: the save writes from memory, and a listener that asks
  // for the balance gets the new one.
  Hold(identifier, static_cast<float>(balance));
  {
    const Preferences::Transaction together;
    // The exchange clears the flag, so it is written only by the first change that ends the first
    // login.
    if (endsFirstLogin && std::exchange(_isNewUser, false)) {
      Preferences::SetFlag(kFirstLoginKey, false);
    }
    SaveCurrencyData();
  }
  // Raised after the block above, so listeners run outside the transaction.
  OnCurrencyUpdated.Raise(identifier, balance);
}

void CurrencyManager::Hold(const QString& identifier, float amount) {
  // Each identifier is listed once, in order of first use.
  if (!_amounts.contains(identifier)) _identifiers.push_back(identifier);
  // The comparison also turns a stored NaN into 0.
  _amounts[identifier] = amount > 0 ? amount : 0;
}

void CurrencyManager::SaveCurrencyData() const {
  // All balances are written, not just the changed one, so each listed identifier has its amount.
  for (const QString& identifier : _identifiers) {
    Preferences::SetFloat(identifier, _amounts[identifier]);
  }
  Preferences::SetString(KEY_CURRENCY_DATA, Json::Text(_identifiers));
}

}  // namespace hearts

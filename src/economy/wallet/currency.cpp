/*
 * Forwards each wallet call to one `CurrencyManager` per run and turns the currency into its
 * stored name on the way. Balance changes are announced by the manager's own event, while the
 * animation switch has a separate one that does not start the wallet.
 */
#include "economy/wallet/currency.h"

#include "economy/wallet/currency_manager.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

struct WalletAnimation {
  Event<bool> OnStatusChange;
};

CurrencyManager& Manager() { return PerRun<CurrencyManager>(); }

}  // namespace

// Building the manager loads the balances and raises its event before anyone can listen, so a new
// listener has to read the current balance itself.
void Currency::Init() { Manager(); }

void Currency::IncreaseCurrency(ECurrency currency, std::int64_t amount) {
  Manager().IncreaseCurrency(NameOf(currency), amount);
}

void Currency::DecreaseCurrency(ECurrency currency, std::int64_t amount) {
  Manager().DecreaseCurrency(NameOf(currency), amount);
}

void Currency::SetCurrencyValue(ECurrency currency, int amount) {
  Manager().SetCurrencyValue(NameOf(currency), amount);
}

std::int64_t Currency::GetCurrencyValue(ECurrency currency, bool valueToDisplay) {
  return Manager().GetCurrencyValue(NameOf(currency), valueToDisplay);
}

bool Currency::IsCurrentCurrencySameAsDefault() {
  return Manager().IsCurrentCurrencySameAsDefault();
}

void Currency::SetCurrencyAnimateState(bool canAnimate) {
  OnAnimateStatusChange().Raise(canAnimate);
}

// Drops the balance listeners of all screens at once; those of the animation switch stay.
void Currency::RemoveListeners() { OnCurrencyUpdated().Clear(); }

Event<QString, std::int64_t>& Currency::OnCurrencyUpdated() { return Manager().OnCurrencyUpdated; }

Event<bool>& Currency::OnAnimateStatusChange() { return PerRun<WalletAnimation>().OnStatusChange; }

}  // namespace hearts

/*
 * Shows one currency's balance and icon, first from the wallet and then from its change event, and
 * lets a click open the shop if the scene has one.
 */
#include "economy/wallet/currency_ui.h"

#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "platform/core/link.h"

namespace hearts {

CurrencyUI::CurrencyUI(ECurrency currency, bool openShopOnClick) : eCurrencyType(currency) {
  ShowValueInShortFormat = true;
  SetLabel(NameOf(currency));
  _myButton.SetActive(openShopOnClick);
}

void CurrencyUI::OnStarted() {
  _myButton.OnClick.Listen(*this, [] {
    if (auto* shop = Link<ShopOpener>::Get()) shop->TryOpeningShopPanel();
  });
  const auto show = [this](const QString& identifier, std::int64_t balance) {
    // The event carries the changes of all currencies.
    if (identifier != NameOf(eCurrencyType)) return;
    SetValue(balance);
    CurrencyIcon.SetSource(Images::GetImage(identifier));
  };
  // A new player's counter starts at 0 although 2000 coins are held, so a first gain of 100 takes
  // it to 2100.
  show(NameOf(eCurrencyType), Currency::GetCurrencyValue(eCurrencyType, /*valueToDisplay=*/true));
  Currency::OnCurrencyUpdated().Listen(*this, show);
}

}  // namespace hearts

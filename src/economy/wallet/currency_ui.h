// The on-screen counter of one currency, which counts to each new balance. Its view is
// `CounterView`.
#pragma once

#include "economy/wallet/currency_names.h"
#include "ui/widgets/number_data_updater.h"

namespace hearts {

// The scene's way into the shop; reached through `Link<ShopOpener>`.
class ShopOpener {
 public:
  virtual ~ShopOpener() = default;

  virtual void TryOpeningShopPanel() = 0;
};

class CurrencyUI : public NumberDataUpdater {
  Q_OBJECT

 public:
  explicit CurrencyUI(ECurrency currency, bool openShopOnClick = false);

  HEARTS_PART(Picture, CurrencyIcon)
  // Active only on a counter that opens the shop.
  HEARTS_PART(Button, _myButton)

  const ECurrency eCurrencyType;

 protected:
  void OnStarted() override;
};

}  // namespace hearts

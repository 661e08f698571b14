// The main menu's shop button, with a dot while something can be taken. The plus on a counter leads
// here too.
#pragma once

#include "economy/wallet/currency_ui.h"
#include "platform/scene/elements.h"

namespace hearts {

class ShopOpenAndReadyInformerButton : public Component, public ShopOpener {
  Q_OBJECT

 public:
  HEARTS_PART(Button, ShopPanelOpenButton)
  HEARTS_HIDDEN_PART(Element, CollectionAvailableIndicator)

  void TryOpeningShopPanel() override;
  void ShowCollectAvailabilityIndicator(bool show) { CollectionAvailableIndicator.SetActive(show); }

 protected:
  void OnStarted() override;
  void OnDestroyed() override;
};

}  // namespace hearts

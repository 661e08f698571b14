/*
 * Ties the menu button to the shop: a click opens the panel, and the shop's availability event
 * switches the dot. It has to listen before it asks for a check, because the answer comes only
 * through that event. When destroyed, it ends the shop's watch on the two count-downs.
 */
#include "rewards/shop/shop_open_and_ready_informer_button.h"

#include "platform/core/link.h"
#include "rewards/shop/shop_helper.h"

namespace hearts {

void ShopOpenAndReadyInformerButton::OnStarted() {
  Link<ShopOpener>::Connect(*this, *this);
  ShopPanelOpenButton.OnClick.Listen(*this, [this] { TryOpeningShopPanel(); });
  ShopHelper::OnShopCollectableAvailablilityChange().Listen(
      *this, [this](bool available) { ShowCollectAvailabilityIndicator(available); });
  if (auto* shop = ShopHelper::GetInstance()) shop->RequestingCollectAvailabilityCheckInShop();
}

void ShopOpenAndReadyInformerButton::OnDestroyed() {
  if (auto* shop = ShopHelper::GetInstance()) shop->StopCheckingForShopItemAvailability();
}

void ShopOpenAndReadyInformerButton::TryOpeningShopPanel() {
  if (auto* shop = ShopHelper::GetInstance()) shop->TryOpeningShopPanel();
}

}  // namespace hearts

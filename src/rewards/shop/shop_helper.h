// Opens the shop, and says whether one of its two free offers can be taken.
#pragma once

#include "platform/scene/singleton.h"
#include "rewards/shop/free_reward_on_timer.h"
#include "rewards/shop/shop_rewarded_ad_button.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class ShopPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  ShopPanel() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(FreeRewardOnTimer, _shopFreeRewardTimer)
  HEARTS_PART(ShopRewardedAdButton, _shopRewardedAdButton)
};

class ShopHelper : public Component, public Singleton<ShopHelper> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(ShopPanel, _shopPanel)

  // Whether something can be taken.
  static Event<bool>& OnShopCollectableAvailablilityChange();

  void RequestingCollectAvailabilityCheckInShop() {
    CheckAndInformTheShopCollectibleAvailability();
  }
  // While both offers wait, it checks again when the first wait is over.
  void CheckAndInformTheShopCollectibleAvailability();
  void StopCheckingForShopItemAvailability() { _watch.StopAll(); }

  void TryOpeningShopPanel(const Action& onOpened = {});
  void ShowShopPanel() { _shopPanel.Open(); }

 protected:
  void OnCreated() override;

 private:
  std::array<CountDownTimer*, 2> Timers();

  Owner _watch;
};

}  // namespace hearts

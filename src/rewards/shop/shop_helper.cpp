#include "rewards/shop/shop_helper.h"

#include <algorithm>

namespace hearts {
namespace {

struct ShopEvents {
  Event<bool> availabilityChanged;
};

}  // namespace

Event<bool>& ShopHelper::OnShopCollectableAvailablilityChange() {
  return PerRun<ShopEvents>().availabilityChanged;
}

void ShopHelper::OnCreated() {
  // A frame later, as a closing panel pauses its count-downs and a reset comes before the new end.
  const auto checkSoon = [this] {
    CallNextFrame([this] { CheckAndInformTheShopCollectibleAvailability(); });
  };
  _shopPanel.OnClosed.Listen(*this, checkSoon);
  // A wait begins when its reward has landed, and by then the shop may be closed.
  for (CountDownTimer* timer : Timers()) timer->OnReset.Listen(*this, checkSoon);
}

void ShopHelper::CheckAndInformTheShopCollectibleAvailability() {
  StopCheckingForShopItemAvailability();
  const bool bothWait = std::ranges::all_of(Timers(), &CountDownTimer::CanContinueFromSavedTimer);
  if (bothWait) {
    for (CountDownTimer* timer : Timers()) {
      timer->OnTimerIsUp.Listen(_watch, [this] { CheckAndInformTheShopCollectibleAvailability(); });
      timer->StartTimer(/*continueTimer=*/true);
    }
  }
  OnShopCollectableAvailablilityChange().Raise(!bothWait);
}

void ShopHelper::TryOpeningShopPanel(const Action& onOpened) {
  ShowShopPanel();
  if (onOpened) onOpened();
}

std::array<CountDownTimer*, 2> ShopHelper::Timers() {
  return {&_shopPanel._shopFreeRewardTimer, &_shopPanel._shopRewardedAdButton.GetTimer()};
}

}  // namespace hearts

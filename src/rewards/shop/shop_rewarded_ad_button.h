// The shop's offer of coins or gems for an advertisement, with its amount and its wait from the
// remote configuration.
#pragma once

#include "ads/buttons/rewarded_ad_button.h"

namespace hearts {

class ShopRewardedAdButton : public RewardedAdButton {
  Q_OBJECT

 public:
  ShopRewardedAdButton();

  HEARTS_HIDDEN_PART(Element, _availableIndicator)
  HEARTS_PROPERTY(bool, gems, Gems, false)

  CountDownTimer& GetTimer() { return GetCountDownTimer(); }

 protected:
  void OnEnabled() override;
  void OnStarted() override;

 private:
  void RefreshRewardData();
  void ShowAvailability(bool available) { _availableIndicator.SetActive(available); }
};

}  // namespace hearts

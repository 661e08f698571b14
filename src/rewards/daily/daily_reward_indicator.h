// The dot on the menu's button while a daily reward can be claimed.
#pragma once

#include "platform/scene/elements.h"
#include "rewards/daily/daily_rewards.h"

namespace hearts {

class DailyRewardIndicator : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, Indicator)

  void SetAvailability(bool available) { Indicator.SetActive(available); }

  // Counts the days that can be caught up too.
  bool ShowIndicatorOnAnyClaimableRewardAvailable = true;

 protected:
  void OnEnabled() override { Refresh(); }
  void OnStarted() override {
    DailyRewards::OnDailyRewardAvailable().Listen(*this, [this](const auto& today, int) {
      if (today) SetActive(true);
      Refresh();
    });
    Refresh();
  }

 private:
  void Refresh() {
    SetAvailability(
        DailyRewards::IsDailyRewardAvailable(ShowIndicatorOnAnyClaimableRewardAvailable));
  }
};

}  // namespace hearts

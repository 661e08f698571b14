// The shop's free reward, which can be collected with a tap whenever its count-down has run out.
#pragma once

#include "economy/reward_views/item_image_value.h"
#include "foundation/timers/count_down_timer.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class FreeRewardOnTimer : public CountDownTimer {
  Q_OBJECT

 public:
  FreeRewardOnTimer();

  HEARTS_PART(Button, _collectButton)
  HEARTS_PART(ItemNameAndImageUpdater, _rewardNameIconUpdater)
  // "Collect", or the time left.
  HEARTS_PART(LocText, RewardCollectOrTimerText)
  HEARTS_HIDDEN_PART(Element, AvailableIndicator)

  // Fixes the reward and the wait for the rest of the scene, the first time that it is called.
  void Init();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void RefreshFreeRewardTimer();
  void UpdateUIForCollection();
  void SetTimer(std::int64_t seconds);
  void CollectRewardClicked();
  void ReportReward(const QString& event) const;

  std::optional<RewardData> _rewardData;
  bool _itemReadyForCollection = false;
};

}  // namespace hearts

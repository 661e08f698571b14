// Rations the free start of a feature: once it is used, a button that starts with an advertisement
// takes its place until a wait is over. What either button starts is up to the scene.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class TimeTracker : public Component {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Label, TxtTimerLong)
  HEARTS_PART(Button, BtnStartFree)
  HEARTS_HIDDEN_PART(Button, BtnStartWithAd)

  // Without it the free start is always offered.
  bool UseTimer = true;
  // The wait ends at the midnight after the free start, instead of after the interval.
  bool ResetFreeRewardsAtMidnight = false;
  int TotalTimerIntervalForFreeRewards = 7200;
  QString KeyFreeRewardUnlocked = "key_card_flip_unlocked";
  QString KeyDateTimeOnReset = "key_date_on_reset_card_flip";

  // 0 when the free start is available.
  int GetRemainingTimeInSeconds() const;
  // "30m:00s", or from an hour on "01h:30m:00s".
  static QString GetSecondsToTImeString(int seconds);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void BtnFreeRewardClicked();
  Task UpdateTimer();
  void ResetFreeRewardAllowClaim();
  void SaveTimer() const;
  void UpdateButtons(bool available);
};

}  // namespace hearts

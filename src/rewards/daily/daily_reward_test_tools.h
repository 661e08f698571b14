// The testing mode's controls on the daily rewards panel, which move the test date.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class DailyRewardTestTools : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Element, TestDatePanel)
  HEARTS_PART(Button, OpenTestDatePanelButton)
  HEARTS_PART(Button, CloseTestDatePanelButton)
  HEARTS_PART(Button, IncreaseTestDateButton)
  HEARTS_PART(Button, ResetToCurrentDateButton)
  HEARTS_PART(Label, CurrentTestDateText)
  HEARTS_PART(Label, RewardClaimingDateText)
  HEARTS_PART(Label, ConsecutiveClaimStreak)

  void OpenTestPanel() { TestDatePanel.SetActive(true); }
  void CloseTestPanel() { TestDatePanel.SetActive(false); }
  void IncreaseTheTestDate();
  // Restarts the cycle too.
  void SetTestDateToCurrent();
  void DisplayCurrentTestDate();

 protected:
  void OnCreated() override;
};

}  // namespace hearts

// Celebrates the levels gained since the baseline, one screen each: the bar of the finished level
// fills, the new level grows, and the player collects that level's coins and gems.
#pragma once

#include <vector>

#include "economy/reward_views/reward_item_view.h"
#include "platform/scene/object_list.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class LevelUpUIHandler : public Component {
  Q_OBJECT

 public:
  using RewardList = std::vector<RewardDataForLevelUp>;

  HEARTS_HIDDEN_PART(PanelWithDotWeen, LevelUpUi,
                     PanelOptions{.openAnimation = AnimationAction::fadeInOut,
                                  .closeAnimation = AnimationAction::fadeInOut})
  HEARTS_PART(Label, lastLevelText)
  HEARTS_PART(Label, newLevelText)
  HEARTS_PART(Label, XPPointsText)
  HEARTS_PART(Slider, XPSlider)
  HEARTS_PART(Element, ItemsToHideOnSliderUpdated)
  HEARTS_HIDDEN_PART(Button, BtnCollect)
  HEARTS_HIDDEN_PART(Button, BtnSkip)
  HEARTS_EXPOSE(rewardIconPool)
  ObjectList<RewardItemView> rewardIconPool;

  // The screen for leaving the baseline level, if the player has finished that level.
  void LevelUp();
  // The same screen for any values.
  void LevelUp(int currentXp, int maxXp, int level);
  void InitializeLevelUpScreenCaller(std::int64_t startingXP, std::int64_t targetXP,
                                     std::int64_t lastLevel, RewardList rewardDataList);

  void CollectLevelUpRewards();
  // Grants this screen's rewards and passes over the remaining levels.
  void SkipLevelUp();

  void ClosePanel() { LevelUpUi.ClosedWithButtonClick(); }
  void ShowCloseButton(bool show) { LevelUpUi._closeButton.SetActive(show); }
  void ShowAllRewards();
  void HideAllRewards();

  // No level is left to collect.
  Event<> OnLevelUpComplete;

 protected:
  void OnStarted() override;

 private:
  Task InitializeLevelUpScreen(std::int64_t startingXP, std::int64_t targetXP,
                               std::int64_t lastLevel);
  Tween FillXpSlider();
  void ShowRewards();
  void FlightLanded();

  RewardList _rewardsToShow;
  // The screen's task and its tweens.
  Owner _screen;
  int _flightsInTheAir = 0;
  bool _hasAnotherLevelUp = false;
  bool _skipped = false;
};

}  // namespace hearts

// The streak bar: it fills point by point, and its milestones spring open as it reaches them and
// pay when they are tapped. Its view is `StreakBarView`.
#pragma once

#include "economy/reward_views/reward_view.h"

namespace hearts {

class StreakMilestone : public ValueRewardView {
  Q_OBJECT

 public:
  // Along the bar, 0 to 1.
  HEARTS_PROPERTY(double, place, Place, 0)
};

class ContinuousRewardHandler : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Slider, ProgressSlider)
  // The last whole point that the bar has passed.
  HEARTS_PROPERTY(int, currentValue, CurrentValue, 0)
  HEARTS_EXPOSE(_rewardViewsList)
  ObjectList<StreakMilestone> _rewardViewsList;

  // With `updateCurrentValue` the bar jumps to `currentValue`.
  void SetData(std::vector<ValueRewardData> milestones, int maxSection, int currentValue,
               bool updateCurrentValue);
  void CreateInstancesOfRewardInTheSlider(int currentValue, bool updateCurrentValue);
  void SetTheProgressValue(int target);
  void ProgressIntervalPointsReached(int point);
  void ResumeProgress() { _progress.Resume(); }
  void RewardSelected(ValueRewardView& view);

  std::vector<ValueRewardData> RewardsForProgress;
  // The length of the bar, in streak points.
  int maxValue = 10;
  bool PauseOnRewardUnlock = true;
  bool DontShowRewardsOnLock = false;
  // Seconds for each point, or for the whole move without `UseConstantDurationForEachInterval`.
  double PointIncreaseSpeed = 0.25;
  bool UseConstantDurationForEachInterval = true;

 private:
  void Bind(StreakMilestone& view, const ValueRewardData& milestone);

  TweenHandle _progress;
};

}  // namespace hearts

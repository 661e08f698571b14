/*
 * Lays reward milestones along a slider and unlocks them as an animated value passes them.
 * `SetData` cleans and sorts the list and binds one view to each milestone; `SetTheProgressValue`
 * then runs the bar towards its target. Each whole point passed may unlock a milestone and pause
 * the bar until that view calls back to resume. The view at an index belongs to the milestone at
 * the same index, and milestone values are unique, so either serves to find one.
 */
#include "rewards/daily/continuous_reward_handler.h"

#include <algorithm>

#include "economy/collection/reward_collecting_script.h"
#include "foundation/reports/print_log.h"
#include "rewards/daily/daily_rewards.h"

namespace hearts {

void ContinuousRewardHandler::SetData(std::vector<ValueRewardData> milestones, int maxSection,
                                      int currentValue, bool updateCurrentValue) {
  RewardsForProgress = std::move(milestones);
  // Without milestones the bar keeps its length and its present views.
  if (RewardsForProgress.empty()) return;
  maxValue = maxSection;
  CreateInstancesOfRewardInTheSlider(currentValue, updateCurrentValue);
}

void ContinuousRewardHandler::CreateInstancesOfRewardInTheSlider(int currentValue,
                                                                 bool updateCurrentValue) {
  if (RewardsForProgress.empty()) return;
  // At least 1, because `Bind` divides by the maximum.
  ProgressSlider.SetMaximum(std::max(maxValue, 1));
  if (updateCurrentValue) {
    _progress.Stop();
    SetCurrentValue(std::clamp(currentValue, 0, maxValue));
    ProgressSlider.SetValue(CurrentValue());
  }

  // Also ensures that each milestone has a first reward, which the payment in `RewardSelected`
  // reads.
  std::erase_if(RewardsForProgress, [this](const ValueRewardData& milestone) {
    return milestone.rewards.empty() || milestone.value < 0 || milestone.value > maxValue;
  });
  std::ranges::stable_sort(RewardsForProgress, {}, &ValueRewardData::value);
  // The bar ends before a milestone that repeats the value of the one before it.
  const auto repeated = std::ranges::adjacent_find(RewardsForProgress, {}, &ValueRewardData::value);
  if (repeated != RewardsForProgress.end()) {
    // Values 3, 5, 5, 7 leave 3 and 5: the second 5 goes, and everything after it.
    RewardsForProgress.erase(repeated + 1, RewardsForProgress.end());
  }

  int index = 0;
  // A copy, so the lock set below is only shown while the list keeps its status. With the bar at 3
  // and `currentValue` 5, a collectable milestone at 5 looks locked until the bar arrives.
  for (ValueRewardData milestone : RewardsForProgress) {
    // One that the bar is still on its way to keeps its lock until then.
    const bool ahead = milestone.value > CurrentValue() && milestone.value <= currentValue;
    if (ahead && milestone.collectStatus == CollectStatus::canCollect) {
      milestone.collectStatus = CollectStatus::cantCollect;
    }
    if (index == _rewardViewsList.Count()) {
      const QByteArray name = "Milestone_" + QByteArray::number(index + 1);
      _rewardViewsList.Append(Named(name, Add<StreakMilestone>()));
    }
    Bind(_rewardViewsList[index++], milestone);
  }
  // Views left over from a longer list are hidden and kept for reuse.
  for (; index < _rewardViewsList.Count(); ++index) _rewardViewsList[index].SetActive(false);
}

void ContinuousRewardHandler::SetTheProgressValue(int target) {
  target = std::clamp(target, 0, maxValue);
  // From 2 to 6 at 0.25 seconds a point the move takes 1 second; without the constant rate, any
  // distance takes 0.25.
  const int points = UseConstantDurationForEachInterval ? std::max(target - CurrentValue(), 1) : 1;
  const auto fill = [this](double value) {
    ProgressSlider.SetValue(value);
    const int whole = Saturate<int>(value);
    // One update can pass several points. Going from 2 to 5 visits 3, 4 and 5, so no milestone
    // between them is missed.
    while (CurrentValue() < whole) {
      SetCurrentValue(CurrentValue() + 1);
      ProgressIntervalPointsReached(CurrentValue());
    }
    // Matters when the bar moves backwards, where the loop does not run.
    SetCurrentValue(whole);
  };
  _progress.Stop();
  _progress =
      Tween::Between<double>(ProgressSlider.Value(), target, PointIncreaseSpeed * points, fill)
          .Start(*this);
}

void ContinuousRewardHandler::ProgressIntervalPointsReached(int point) {
  const auto reached = std::ranges::find(RewardsForProgress, point, &ValueRewardData::value);
  if (reached == RewardsForProgress.end()) return;
  StreakMilestone& view = _rewardViewsList[static_cast<int>(reached - RewardsForProgress.begin())];
  // Asks the view, not the list, because a milestone ahead of the bar may be collectable in the
  // list but shown locked.
  if (view.GetData().collectStatus != CollectStatus::cantCollect) return;
  reached->collectStatus = CollectStatus::canCollect;
  Bind(view, *reached);
  if (PauseOnRewardUnlock) _progress.Pause();
}

void ContinuousRewardHandler::RewardSelected(ValueRewardView& view) {
  const ValueRewardData& shown = view.GetData();
  if (shown.collectStatus == CollectStatus::collected) {
    return PrintLog::Warning("Reward already collected");
  }
  if (shown.collectStatus != CollectStatus::canCollect) {
    return PrintLog::Log("Can't collect the reward");
  }

  // Runs only if the claim succeeds; after a failure the milestone stays collectable and can be
  // tapped again. The value is captured by copy, so the milestone is looked up in the list as it
  // stands when the answer comes.
  const auto pay = [this, &view, value = shown.value] {
    auto& milestone = *std::ranges::find(RewardsForProgress, value, &ValueRewardData::value);
    milestone.collectStatus = CollectStatus::collected;
    Bind(static_cast<StreakMilestone&>(view), milestone);
    if (auto* collector = RewardCollectingScript::GetInstance()) {
      collector->CollectCurrency(milestone.rewards.front().amount, ECurrency::coin,
                                 {.startingPoint = &view});
    }
  };
  DailyRewards::ClaimStreakRewards(shown.value, pay,
                                   [] { PrintLog::Warning("Failed to claim the reward"); });
}

// Reads the slider's maximum, so that must be set first: value 5 on a bar of 10 sits at 0.5.
// Activating the view brings back one that a shorter list had hidden.
void ContinuousRewardHandler::Bind(StreakMilestone& view, const ValueRewardData& milestone) {
  view.SetData(
      milestone, [this](ValueRewardView& tapped) { RewardSelected(tapped); },
      [this] { ResumeProgress(); }, DontShowRewardsOnLock);
  view.SetPlace(milestone.value / ProgressSlider.Maximum());
  view.SetActive(true);
}

}  // namespace hearts

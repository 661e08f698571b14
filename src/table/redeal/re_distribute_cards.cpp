/*
 * Offers a new deal against a stored budget, and turns the same button into a request for an
 * advertisement once the budget is empty. A press asks the engine first and pays afterwards; a
 * watched advertisement refills the budget and can then make that press itself. The count is
 * redrawn after each change.
 */
#include "table/redeal/re_distribute_cards.h"

#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"

namespace hearts {

void ReDistributeCards::OnCreated() {
  _redistributionButton.OnClick.Listen(*this, [this] { RedistributionButtonClicked(); });
  ContinueButton.OnClick.Listen(*this, [this] { ContinuePlay(); });
}

void ReDistributeCards::OnEnabled() {
  PrintLog::Log(QString("RedistributeCardsTotalCount: %1")
                    .arg(RemoteConfigHelper::Values().RedistributeCardsTotalCount));
  // An advertisement's result is not heard once the panel is hidden, so the button it disabled has
  // to be freed here when the panel returns.
  EnableRedistributeButton(true);
  DisplayTheRemainingCount();
}

void ReDistributeCards::DisplayTheRemainingCount() {
  _rewardAdIcon.SetActive(!CanRedistributeCards());
  if (CanRedistributeCards()) {
    RedistributionRemainCountText.SetLocalizedText("Change xx", _budget.Text());
  } else {
    RedistributionRemainCountText.SetLocalizedText("Change");
  }
}

void ReDistributeCards::RedistributionButtonClicked() {
  // A deal that the engine refuses costs nothing, because the budget is spent after it has agreed.
  if (!CanRedistributeCards()) {
    ShowRewardedAd();
  } else if (_engine.ReDistribute()) {
    DecreaseAllowedRedistributionCount();
  }
}

void ReDistributeCards::DecreaseAllowedRedistributionCount() {
  if (!_budget.Spend()) {
    PrintLog::Warning("Remaining redistribution count is 0. so can't decrease it more");
  }
  DisplayTheRemainingCount();
}

void ReDistributeCards::ResetRedistributionCount() {
  _budget.Refill();
  DisplayTheRemainingCount();
}

// The wait ends with the panel, so that a later advertisement cannot re-deal in mid-round.
void ReDistributeCards::ShowRewardedAd() {
  _awaitingReward.Stop();
  if (SkipWatchingAds) {
    constexpr double kPretendedSeconds = 2;
    _awaitingReward = WhileEnabled().CallAfter(
        kPretendedSeconds, [this] { RewardAdWatched(RewardAdWatchSuccessCallback); });
    return;
  }
  // A second press must wait for the result. The pretended advertisement leaves the button
  // enabled, and a new press there replaces the running timer.
  EnableRedistributeButton(false);
  _awaitingReward = Advertising::OnRewardAdsViewedSuccessfully().Listen(
      WhileEnabled(), [this](bool success) { RewardAdWatched(success); });
  if (Advertising* ads = Link<Advertising>::Get()) {
    ads->ShowRewardAds(RewardAdTypeEnum::Default, /*reloadIfNotLoaded=*/true);
  }
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT + AnalyticsData::FROM_REDISTRIBUTE);
}

void ReDistributeCards::RewardAdWatched(bool success) {
  // This comes before the test so that a failure also frees the button for another try.
  EnableRedistributeButton(true);
  if (!success) {
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    return;
  }
  _awaitingReward.Stop();
  ResetRedistributionCount();
  // The budget is checked again because a total of zero refills to nothing, and the press would
  // then ask for another advertisement. With a total of 3, the refill gives 3 and this press
  // leaves 2.
  if (AutoRedistributeOnAdSuccess && CanRedistributeCards()) RedistributionButtonClicked();
}

}  // namespace hearts

/*
 * Runs the free-rewards panel on stored progress: a tap takes the first reward, advertisements
 * take the rest in order, and a renewal winds both back. The buttons are drawn from
 * FreeRewardsProgress, not from state of their own. A finished countdown, a new day in the
 * midnight mode and the reset button all lead to ResetFreeRewardAllowClaim. OnEnabled reads the
 * mode from the record, and the timer and date steps then branch on it.
 */
#include "rewards/free_rewards/free_reward_ui_manager.h"

#include "economy/collection/reward_collecting_script.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/text/date_and_time_helper.h"
#include "foundation/text/number_formatter.h"
#include "platform/core/numbers.h"
#include "platform/storage/preferences.h"
#include "rewards/free_rewards/free_rewards_handler.h"
#include "rewards/free_rewards/free_rewards_progress.h"

namespace hearts {
namespace {

using Progress = FreeRewardsProgress;

// In use until OnEnabled finds a handler, whose record brings its own interval.
constexpr std::int64_t kWaitSecondsWithoutRecord = 3600;
constexpr double kLightsSeconds = 3;

struct FreeRewardEvents {
  Event<> changed;
};

}  // namespace

FreeRewardUIManager::FreeRewardUIManager() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {
  _countDownTimerForFreeRewards.SetID(Progress::KEY_FREE_REWARD_TIMER,
                                      /*pauseTimerOnDisable=*/true);
  _countDownTimerForFreeRewards.SetTimeLength(kWaitSecondsWithoutRecord);
}

// Static, so the notification dot can listen without holding a panel.
Event<>& FreeRewardUIManager::ActionFreeRewardChanged() {
  return PerRun<FreeRewardEvents>().changed;
}

void FreeRewardUIManager::OnCreated() {
  BtnFreeReward.OnClick.Listen(*this, [this] { BtnFreeRewardClicked(); });
  BtnResetWithAd.OnClick.Listen(*this, [this] { BtnResetWithAdClicked(); });
  CountDownTimer& timer = _countDownTimerForFreeRewards;
  timer.OnTimerIsUp.Listen(*this, [this] { ResetFreeRewardAllowClaim(); });
  timer.OnTimerValueUpdated.Listen(*this, [this](std::int64_t seconds) { ShowTimeLeft(seconds); });
}

void FreeRewardUIManager::OnEnabled() {
  CountDownTimer& timer = _countDownTimerForFreeRewards;
  if (const auto* handler = FreeRewardsHandler::GetInstance()) {
    _resetFreeRewardsAtMidnight = handler->Data().resetRewardsOnMidnight;
    timer.SetTimeLength(handler->Data().freeRewardsResetInterval);
  }
  UpdateFreeRewardBtnState();

  // Shown before the choice below, because the last branch renews everything and hides it again.
  TxtTimerLong.SetActive(true);
  if (_resetFreeRewardsAtMidnight) {
    WhileEnabled().StartTask(CountDownToMidnight());
  } else if (timer.CanContinueFromSavedTimer()) {
    timer.StartTimer(/*continueTimer=*/true);
  } else {
    // With no saved wait to go on with, the rewards are due back, so they are renewed at once.
    ResetFreeRewardAllowClaim();
  }

  Tween::Between(0.0, 1.0, kLightsSeconds, [this](double share) { SetLights(share); })
      .Eased(Ease::Linear)
      .Looped(Tween::kForever, Tween::Repeat::yoyo)
      .Start(WhileEnabled());
}

void FreeRewardUIManager::OnStarted() {
  // The chain is filled before the date is saved, so a renewal made by SaveDate redraws the new
  // buttons.
  SetAllFreeRewards();
  SaveDate();
}

void FreeRewardUIManager::OnDisabled() {
  _renewal.Withdraw();
  SaveDate();
}

void FreeRewardUIManager::SetAllFreeRewards() {
  const auto* handler = FreeRewardsHandler::GetInstance();
  // A missing handler counts as an empty list, so the notice appears in both cases.
  const std::vector<FreeReward> rewards =
      handler ? handler->GetFreeRewardsList(/*adjustWithLevel=*/true) : std::vector<FreeReward>();
  PrintLog::Log(QString("freeRewards: count; %1").arg(rewards.size()));
  if (rewards.empty()) {
    NoRewardsNotice.SetActive(true);
    BtnFreeReward.SetActive(false);
    return;
  }

  SetFreeRewardBtn(rewards.front());
  // The first entry is the reward for a tap and the rest go to the chain: a list of 5 gives 4
  // advertisement buttons.
  Chain.SetRewardedAdBtns(std::span(rewards).subspan(1));
  for (RewardedVideoAdBtn* button : Chain.RewardedVideoAdBtns.Items()) {
    button->OnClaim.Listen(
        *this, [this](bool updateDataOnly) { ClaimCurrentRewardAfterWatchingAd(updateDataOnly); });
    // Or a renewal that failed earlier would wind the chain back under this very reward.
    button->ClaimButton.OnClick.Listen(*this, [this] { _renewal.Withdraw(); });
  }
  UpdateAdBtnsState();
}

void FreeRewardUIManager::SetFreeRewardBtn(const FreeReward& reward) {
  _freeReward = reward;
  TxtFreeRewardValue.SetText(NumberFormatter::FormatNumberTo3Char(reward.reward_value));
  ImgFreeRewardCurrency.SetSource(Images::GetImage(
      CurrencyNames::GetCurrencyImageName(reward.reward_value, CurrencyOf(reward))));
}

void FreeRewardUIManager::UpdateFreeRewardBtnState() {
  const bool claimable = Progress::IsFreeRewardUnlocked();
  TxtCollectFreeReward.SetLocalizedText(claimable ? "Collect" : "Collected");
  FreeRewardBtnLockMask.SetActive(!claimable);
  BtnFreeReward.SetInteractable(claimable);
  BtnFreeRewardParticle.SetActive(claimable);
  BtnResetWithAd.SetActive(!claimable || Progress::AdRewardsTaken() > 0);
  // Raised on each call, even if nothing has changed since the last, so listeners must put up with
  // repeats.
  ActionFreeRewardChanged().Raise();
}

void FreeRewardUIManager::UpdateAdBtnsState() {
  // UnlockNextAdReward only adds connectors beyond those that exist. After a renewal to 0 the old
  // ones would stay if they were not cleared here.
  Chain.Connectors.DestroyAll();
  Chain.UnlockNextAdReward(Progress::AdRewardsTaken(), /*afterClaiming=*/false);
}

void FreeRewardUIManager::BtnFreeRewardClicked() {
  ReportsLog::AnalyticsLog(AnalyticsData::FREE_REWARD_COLLECTED);
  if (auto* collector = RewardCollectingScript::GetInstance()) {
    collector->ShowPanelToCollectCurrency(
        _freeReward.reward_value, CurrencyOf(_freeReward), ImgFreeRewardCurrency.Source(), {},
        {.rewardMultiplierWithAd = RemoteConfigHelper::Values().CollectMultiplierFreeRewards});
  }
  // Taken with no wait stored, it would be back at the next start.
  const Preferences::Transaction together;
  Progress::TakeFreeReward();
  ResetAndStartFreeRewardsTimer();
  UpdateFreeRewardBtnState();
}

// Two steps for one reward. The first only stores that it is taken; the second reads the stored
// count back and moves the chain on, so it must not count the reward again.
void FreeRewardUIManager::ClaimCurrentRewardAfterWatchingAd(bool updateDataOnly) {
  if (updateDataOnly) {
    const Preferences::Transaction together;
    // Checked before TakeAdReward, which makes the count 1. Only the first advertisement of a
    // cycle starts the wait; if the later ones did too, each would push the renewal further off.
    if (Progress::AdRewardsTaken() == 0) ResetAndStartFreeRewardsTimer();
    Progress::TakeAdReward();
  } else {
    Chain.UnlockNextAdReward(Progress::AdRewardsTaken(), /*afterClaiming=*/true);
    UpdateFreeRewardBtnState();
  }
}

void FreeRewardUIManager::BtnResetWithAdClicked() {
  static constexpr auto kResult = "Reward ad watched callback in achievement: ";
  const auto renew = [this] {
    PrintLog::Log(QString(kResult) + "True");
    ResetFreeRewardAllowClaim();
  };
  _renewal.Show(AnalyticsData::FROM_FREE_REWARD, renew, [] {
    PrintLog::Log(QString(kResult) + "False");
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
  });
}

void FreeRewardUIManager::ResetAndStartFreeRewardsTimer() {
  TxtTimerLong.SetActive(true);
  // The midnight mode needs no timer, since CountDownToMidnight watches the date.
  if (!_resetFreeRewardsAtMidnight) _countDownTimerForFreeRewards.ResetAndRestartTimer();
}

void FreeRewardUIManager::ResetFreeRewardAllowClaim() {
  const Preferences::Transaction together;
  // Progress is renewed before the two updates at the end, which read the count and the flag back
  // from storage.
  Progress::Renew();
  _countDownTimerForFreeRewards.CancelCountDown();
  _countDownTimerForFreeRewards.ResetTimer();
  TxtTimerLong.SetActive(false);
  UpdateAdBtnsState();
  UpdateFreeRewardBtnState();
}

Task FreeRewardUIManager::CountDownToMidnight() {
  while (true) {
    // Catches midnight while the panel stays open: the saved date is then a day behind, and
    // SaveDate renews.
    if (Progress::IsNewDay()) SaveDate();
    const double left = Progress::SecondsToMidnight();
    ShowTimeLeft(Saturate<std::int64_t>(left));
    // Sleeps only to the next whole second. With 125.4 seconds left it waits 0.4, so the text
    // changes as the count reaches 125 and delays do not add up.
    co_await RealSeconds(std::fmod(left, 1));
  }
}

// A later date is never saved without the renewal that it stands for.
void FreeRewardUIManager::SaveDate() {
  const Preferences::Transaction together;
  // Compared before the date is overwritten; afterwards IsNewDay would be false and the renewal
  // would be lost. With the timer in charge, the date is saved and nothing is renewed by it.
  if (_resetFreeRewardsAtMidnight && Progress::IsNewDay()) {
    ResetFreeRewardAllowClaim();
    PrintLog::Log("Reset reward due to overdue");
  }
  Progress::SaveDate();
}

void FreeRewardUIManager::ShowTimeLeft(std::int64_t seconds) {
  TxtTimerLong.SetText(DateAndTimeHelper::SecondsToMinutesString(seconds));
}

}  // namespace hearts

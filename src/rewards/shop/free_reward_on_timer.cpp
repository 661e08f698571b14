/*
 * Offers one shop reward that a tap collects, then makes the player wait for the next. Init
 * settles the reward and the length of the wait, and has to run before the timer or a tap uses
 * them. The inherited count-down drives the view: its updates show the time left, and its end
 * marks the reward as ready. A tap takes that mark and hands the reward to the collector, whose
 * completion callback starts the next wait.
 */
#include "rewards/shop/free_reward_on_timer.h"

#include <algorithm>

#include "economy/collection/reward_collecting_script.h"
#include "economy/rewards/rewards.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/text/date_and_time_helper.h"
#include "ui/messages/toast_message_controller.h"

namespace hearts {
namespace {

constexpr std::int64_t kCoinsWithoutRecord = 250;
constexpr std::int64_t kCoinStep = 100;

// A reward that describes its own item is taken as it is.
RewardData Completed(RewardData reward, std::int64_t minCoins) {
  if (reward.item && !reward.item->identifier.isEmpty()) return reward;
  // Only coins have a minimum: 50 coins with a minimum of 200 go into the adjustment as 200, while
  // gems keep their amount.
  if (reward.itemIdentifier == NameOf(ECurrency::coin)) {
    reward.amount = OrvekUtil::GetAdjustedReward(std::max(reward.amount, minCoins), kCoinStep);
  }
  // Looked up after the adjustment, so that the item is made for the final amount.
  reward.item = Rewards::GetItemDataOfIdentifier(reward.itemIdentifier, reward.amount);
  return reward;
}

bool CanBePaid(const RewardData& reward) {
  // An identifier that names no currency parses to nothing, counts as none and is refused.
  return reward.amount > 0 && reward.item &&
         CurrencyNames::Parse(reward.item->identifier).value_or(ECurrency::none) != ECurrency::none;
}

}  // namespace

FreeRewardOnTimer::FreeRewardOnTimer() { SetID("shop_free_reward", /*pauseTimerOnDisable=*/true); }

void FreeRewardOnTimer::Init() {
  if (_rewardData) return;
  const RemoteValues& remote = RemoteConfigHelper::Values();
  const RewardData fallback{.amount = kCoinsWithoutRecord,
                            .itemIdentifier = NameOf(ECurrency::coin)};
  _rewardData = Completed(remote.ShopFreeReward.value_or(fallback), remote.ShopFreeRewardMinAmount);
  if (!CanBePaid(*_rewardData)) {
    PrintLog::Warning("failed to parse the free shop reward data from remote: no coins or gems");
    // The fallback is subject to the minimum too: with a minimum of 400, its 250 coins are raised
    // to 400 before the adjustment.
    _rewardData = Completed(fallback, remote.ShopFreeRewardMinAmount);
  }
  SetTimeLength(remote.ShopFreeRewardInterval);
  _rewardNameIconUpdater.SetData(*_rewardData);
}

void FreeRewardOnTimer::OnCreated() {
  _collectButton.OnClick.Listen(*this, [this] { CollectRewardClicked(); });
  OnTimerValueUpdated.Listen(*this, [this](std::int64_t seconds) { SetTimer(seconds); });
  OnTimerIsUp.Listen(*this, [this] { UpdateUIForCollection(); });
}

void FreeRewardOnTimer::OnEnabled() {
  Init();
  RefreshFreeRewardTimer();
}

void FreeRewardOnTimer::RefreshFreeRewardTimer() {
  // Without a saved wait to continue, whether none was begun or it has run out, the reward is
  // ready at once.
  if (CanContinueFromSavedTimer()) {
    StartTimer(/*continueTimer=*/true);
  } else {
    PauseCountDown();
    UpdateUIForCollection();
  }
}

void FreeRewardOnTimer::UpdateUIForCollection() {
  _itemReadyForCollection = true;
  AvailableIndicator.SetActive(true);
  RewardCollectOrTimerText.SetLocalizedText("Collect");
}

void FreeRewardOnTimer::SetTimer(std::int64_t seconds) {
  _itemReadyForCollection = false;
  AvailableIndicator.SetActive(false);
  RewardCollectOrTimerText.SetTextWithCurrentLanguage(
      DateAndTimeHelper::SecondsToMinutesString(seconds));
}

void FreeRewardOnTimer::CollectRewardClicked() {
  AvailableIndicator.SetActive(false);
  // The mark is cleared as it is read, so a second tap while the reward is still on its way cannot
  // collect it again.
  if (!std::exchange(_itemReadyForCollection, false)) {
    PrintLog::Warning("Reward not ready for collection yet.");
    const QString left = DateAndTimeHelper::SecondsToMinutesString(GetRemainingTime());
    ShowToast(Tr("You can collect it in xx", left), ToastType::time);
    return;
  }

  ReportReward(AnalyticsData::FREE_REWARD_COLLECT_ATTEMPT);
  auto* collector = RewardCollectingScript::GetInstance();
  if (!collector) return;
  // The wait starts here and not at the tap, so a collection that never completes starts no new
  // wait.
  const Completion landed(*this, [this] {
    ReportReward(AnalyticsData::FREE_REWARD_COLLECTED);
    ResetAndRestartTimer();
  });
  collector->CollectRewards({*_rewardData}, landed, {.autoCollect = true}, /*destination=*/{},
                            /*startingPoint=*/&_collectButton);
}

void FreeRewardOnTimer::ReportReward(const QString& event) const {
  ReportsLog::AnalyticsLog(event + AnalyticsData::FROM_SHOP, _rewardData->itemIdentifier,
                           _rewardData->amount);
}

}  // namespace hearts

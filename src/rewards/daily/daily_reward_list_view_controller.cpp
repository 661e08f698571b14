/*
 * Shows the reward cycle and turns taps into claims. ReloadData reads the set from DailyRewards,
 * DataUpdated filters it and hands it to the list base, and AfterManaged then fills the tiles. A
 * tap goes through ItemSelected, which claims directly or first offers an advertisement; both
 * routes end in ClaimSuccess, which presents the coins and reloads. The streak bar is fed
 * separately, by LoadStreakRewards when data arrives and by StreakUpdated when the count changes.
 */
#include "rewards/daily/daily_reward_list_view_controller.h"

#include <algorithm>

#include "economy/collection/reward_collecting_script.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "rewards/daily/daily_rewards.h"
#include "ui/messages/toast_message_controller.h"

namespace hearts {
namespace {

const DailyRewardConfig& Settings() {
  return OrvekOfflinePlugins::GetPluginConfigData().DailyReward;
}

void Refuse(const QString& reason) {
  PrintLog::Warning(reason);
  ShowToast(reason, ToastType::alert);
}

void ClaimFailure(const QString& reason) { PrintLog::Log("claim failed" + reason); }

// A day pays only its coin lines.
std::int64_t CoinsOf(const DailyRewardsData& day) {
  const QString coin = NameOf(ECurrency::coin);
  std::int64_t coins = 0;
  for (const RewardData& line : day.rewards) {
    // The warning is for lines that are neither marked as currency nor named as coin. Another
    // currency is passed over silently: 50 coins and 5 gems, both with their items filled in, give
    // 50.
    if (!(line.item && line.item->is_currency == 1) && line.itemIdentifier != coin) {
      PrintLog::Warning("Reward to obtain is not currency so ignoring it for now.");
    } else if (line.item && line.item->identifier == coin) {
      coins = SaturatingAdd(coins, line.amount);
    }
  }
  return coins;
}

}  // namespace

void DailyRewardListViewController::OnCreated() {
  AdWatchConfirmationPanel.RewardVideoButton.OnClick.Listen(*this, [] {
    if (auto* advertising = Link<Advertising>::Get()) {
      advertising->ShowRewardAds(RewardAdTypeEnum::Default, /*reloadIfNotLoaded=*/true);
    }
  });
  // Closing the confirmation gives up the offer, so an advertisement finished afterwards no longer
  // claims the day.
  AdWatchConfirmationPanel.OnClosed.Listen(*this, [this] { _catchUp.Withdraw(); });

  if (!Settings().Testing) return;
  // Moving the test date raises this event, which redraws the calendar while the panel is open.
  // Outside testing the panel redraws through ReloadData, on opening and after a claim.
  DailyRewards::OnDailyRewardsWithStreakUpdated().Listen(
      *this, [this](const auto& set) { DataUpdated(set); });
  // The manager takes one received set per run, so the dummy changes nothing if another set came
  // first.
  if (const auto dummy = Assets::Load<DailyRewardsWithStreakRewards>("DailyRewardsDummyFile")) {
    DailyRewards::SetDailyRewardsWithStreak(*dummy);
  }
  TestTools.SetActive(true);
}

void DailyRewardListViewController::OnEnabled() {
  DailyRewards::OnStreakUpdated().Listen(WhileEnabled(),
                                         [this](int streak) { StreakUpdated(streak); });
  // In every mode the test date is fixed the first time the calendar is seen.
  DailyRewards::GetTestDate();
  ItemListController::OnEnabled();
  ReloadData();
  // Has to follow ReloadData: StreakUpdated returns early while the bar is inactive, and
  // LoadStreakRewards is what activates it.
  StreakUpdated(DailyRewards::GetDailyRewardStreak());
  if (auto* advertising = Link<Advertising>::Get()) advertising->LoadRewardAdIfNotLoaded();
}

void DailyRewardListViewController::ReloadData() {
  DataUpdated(DailyRewards::GetDailyRewardsWithStreakRewards());
  if (TestTools.IsActive()) TestTools.DisplayCurrentTestDate();
}

void DailyRewardListViewController::DataUpdated(const DailyRewardsWithStreakRewards& set) {
  std::vector<DailyRewardsData> days = set.dailyRewards;
  // The limit comes from the untouched set, not from the shrinking copy. With 7 entries, days
  // numbered 0 or 8 are dropped.
  std::erase_if(days, [&set](const DailyRewardsData& day) {
    return day.day < 1 || day.day > std::ssize(set.dailyRewards);
  });
  ManageTheList(std::move(days), [this] { AfterManaged(); });
  LoadStreakRewards(set);
}

void DailyRewardListViewController::AfterManaged() {
  std::optional<QDateTime> start;
  if (Settings().ShowActualDate) start = DailyRewards::GetDailyRewardStartingDate();

  SetDayCount(Saturate<int>(DataList.size()));
  for (int index = 0; index < ViewItemList.Count(); ++index) {
    DailyRewardItemView& tile = ViewItemList[index];
    tile.setObjectName(QString("Day_%1").arg(index + 1));
    // The list can hold more tiles than there are days; the surplus is hidden and keeps its old
    // data.
    tile.SetActive(index < DayCount());
    if (!tile.IsActive()) continue;
    const auto selected = [this](const DailyRewardsData& day) { ItemSelected(day); };
    tile.SetData(DataList[static_cast<std::size_t>(index)], selected, start);
  }

  // One tile at most gets the indicator. Today's claimable day wins over missed ones: with day 1
  // missed and day 3 claimable, day 3 says "Collect"; once it is claimed, day 1 says "Catch up".
  // This runs after the loop above because SetData hides the indicator.
  for (const CollectStatus status : {CollectStatus::canCollect, CollectStatus::missedToCollect}) {
    const auto day = std::ranges::find(DataList, status, &DailyRewardsData::_myCollectStatusHolder);
    if (day == DataList.end()) continue;
    ViewItemList[static_cast<int>(day - DataList.begin())].ShowCollectIndicator(
        status == CollectStatus::missedToCollect);
    break;
  }
  NoResultPanel.SetActive(DataList.empty());
}

void DailyRewardListViewController::LoadStreakRewards(const DailyRewardsWithStreakRewards& set) {
  _streakProgressHandler.SetActive(!set.streakRewards.empty());
  _streakProgressHandler.SetData(set.streakRewards, Saturate<int>(set.dailyRewards.size()),
                                 DailyRewards::GetDailyRewardStreak(), _loadStreakOnDataLoading);
}

void DailyRewardListViewController::StreakUpdated(int streak) {
  if (!_streakProgressHandler.IsActive()) return;
  // Remembered for the next LoadStreakRewards: after a streak of 0 the bar is built with true,
  // after a positive one with false.
  _loadStreakOnDataLoading = streak <= 0;
  _streakProgressHandler.SetTheProgressValue(streak);
}

// Works from the tile's copy of the status, which may be out of date; the manager derives the
// status again before it accepts a claim. The switch has no default, so a value outside the enum
// reaches the warning at the end.
void DailyRewardListViewController::ItemSelected(const DailyRewardsData& day) {
  switch (day.collectStatus()) {
    case CollectStatus::cantCollect:
      return Refuse(TextKey("Item can't be collected today"));
    case CollectStatus::collected:
      return Refuse(TextKey("Item already collected"));
    case CollectStatus::canCollect:
      ReportsLog::AnalyticsLog("daily_reward_collected", "day", day.day);
      return DailyRewards::ClaimTheDailyReward(
          day, [this](const auto& claimed) { ClaimSuccess(claimed, /*catchUp=*/false); },
          ClaimFailure);
    case CollectStatus::missedToCollect:
      ReportsLog::AnalyticsLog("daily_reward_catchup_attempt", "day", day.day);
      return ClaimAfterRewardAds(day);
    case CollectStatus::missedCantCollect:
      return PrintLog::Warning("Item missed to collect so can't collect it now");
  }
  PrintLog::Warning("Item can't collect. as its status is unknown");
}

void DailyRewardListViewController::ClaimAfterRewardAds(const DailyRewardsData& day) {
  // front() relies on the status: the manager gives missedToCollect only to days that have reward
  // lines.
  ShowConfirmationPanelForCatchUp(day.rewards.front());
  const QString& source = AnalyticsData::FROM_DAILY_REWARDS_CATCH_UP;
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT + source);
  AnalyticsData::RewardedAdCalledFrom() = source;

  // The day is captured by value because the advertisement ends later, when the tile that passed
  // it in may hold other data.
  const auto claim = [this, day] {
    DailyRewards::ClaimMissedReward(
        day, [this](const auto& claimed) { ClaimSuccess(claimed, /*catchUp=*/true); },
        ClaimFailure);
  };
  // Opened now, it hears of the reward before the confirmation does, which closes on it.
  _catchUp.Open(claim,
                [] { PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward"); });
}

void DailyRewardListViewController::ShowConfirmationPanelForCatchUp(const RewardData& line) {
  // Only the first line of the day is offered, and whatever is not coin is pictured as gem.
  const bool coins = line.itemIdentifier == NameOf(ECurrency::coin);
  AdConfirmativePanelMessage offer;
  offer.title = Tr("Collect missed reward ?");
  offer.message = QString::number(line.amount);
  offer.image = Images::GetImage(
      CurrencyNames::GetCurrencyImageName(line.amount, coins ? ECurrency::coin : ECurrency::gem));
  offer.canCloseWithOverlayPanel = true;
  offer.AnalyticsLogMsg = AnalyticsData::FROM_DAILY_REWARDS_CATCH_UP;
  AdWatchConfirmationPanel.Show(offer);
  AdWatchConfirmationPanel.SetMessageSize(72);
}

// Runs once the manager has recorded the claim. A day without coins skips the collecting panel,
// but the calendar is still reloaded so that its tile shows the new status.
void DailyRewardListViewController::ClaimSuccess(const DailyRewardsData& day, bool catchUp) {
  const std::int64_t coins = CoinsOf(day);
  if (auto* collector = RewardCollectingScript::GetInstance(); collector && coins > 0) {
    collector->ShowPanelToCollectCurrency(
        coins, ECurrency::coin,
        Images::GetImage(CurrencyNames::GetCurrencyImageName(coins, ECurrency::coin)), {},
        {.rewardMultiplierWithAd = RemoteConfigHelper::Values().CollectRewardMultiplierDailyReward,
         .analyticsMsg = catchUp ? AnalyticsData::FROM_DAILY_REWARDS_CATCH_UP
                                 : AnalyticsData::FROM_DAILY_REWARDS});
  }
  PrintLog::Log("claim success for " + day.detail);
  ReloadData();
}

}  // namespace hearts

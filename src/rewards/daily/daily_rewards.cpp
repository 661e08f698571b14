/*
 * Gives the rest of the program one manager per run, created on first use, behind static
 * functions. Operations go through Manager(), while the event accessors touch only the per-run
 * state, so listening does not start the module. The manager's own events are relayed to those in
 * the state, which is why a listener can register before the manager exists.
 */
#include "rewards/daily/daily_rewards.h"

#include "platform/core/run.h"

namespace hearts {
namespace {

// Members are destroyed in reverse order, so the relays go before the manager they listen to, and
// the events they raise into go last.
struct DailyRewardsState {
  Event<std::vector<DailyRewardsData>> daysUpdated;
  Event<DailyRewardsWithStreakRewards> setUpdated;
  Event<std::optional<DailyRewardsData>, int> available;
  Event<int> streakUpdated;
  std::optional<DailyRewardsManager> manager;
  Owner relays;
};

DailyRewardsManager& Manager(bool triggerActions = false) {
  // This may start the module itself, through the bootstrap.
  const DailyRewardConfig& config = OrvekOfflinePlugins::GetPluginConfigData().DailyReward;
  auto& state = PerRun<DailyRewardsState>();
  // Checked only after the configuration has been read, because that read may already have created
  // the manager; an earlier check would miss it and build a second one. For an existing manager
  // triggerActions has no effect.
  if (state.manager) return *state.manager;

  const auto relay = [&state](auto& from, auto& to) {
    from.Listen(state.relays, [&to](const auto&... values) { to.Raise(values...); });
  };
  DailyRewardsManager& manager = state.manager.emplace(config);
  // The relays are in place before Init, so the events it raises reach listeners that registered
  // earlier. The manager is already stored too, so a listener that calls back into DailyRewards
  // finds it.
  relay(manager.OnDailyRewardsUpdated, state.daysUpdated);
  relay(manager.OnDailyRewardsWithStreakUpdated, state.setUpdated);
  relay(manager.OnDailyRewardAvailable, state.available);
  relay(manager.OnDailyStreakUpdated, state.streakUpdated);
  manager.Init(triggerActions);
  return manager;
}

}  // namespace

void DailyRewards::Init(bool triggerActions) { Manager(triggerActions); }

void DailyRewards::RemoveAllListeners() {
  auto& state = PerRun<DailyRewardsState>();
  // Before the manager exists nothing is cleared, and listeners registered early stay.
  if (!state.manager) return;
  state.relays.StopAll();
  state.daysUpdated.Clear();
  state.setUpdated.Clear();
  state.available.Clear();
  state.streakUpdated.Clear();
}

void DailyRewards::SetDailyRewardsWithStreak(const DailyRewardsWithStreakRewards& received) {
  Manager().SetDailyRewardsWithStreak(received);
}

const DailyRewardsWithStreakRewards& DailyRewards::GetDailyRewardsWithStreakRewards() {
  return Manager().GetDailyRewardsWithStreakRewards();
}

const std::vector<DailyRewardsData>& DailyRewards::GetDailyRewards() {
  return GetDailyRewardsWithStreakRewards().dailyRewards;
}

bool DailyRewards::IsDailyRewardAvailable(bool includeMissedItems) {
  return Manager().IsDailyRewardAvailable(includeMissedItems);
}

void DailyRewards::ClaimTheDailyReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                                       const ClaimFailed& failure) {
  Manager().ClaimTheDailyReward(day, success, failure);
}

void DailyRewards::ClaimMissedReward(const DailyRewardsData& day, const ClaimSucceeded& success,
                                     const ClaimFailed& failure) {
  Manager().ClaimTheMissedDailyReward(day, success, failure);
}

void DailyRewards::ClaimStreakRewards(int value, const Action& success, const Action& failure) {
  Manager().ClaimStreakRewards(value, success, failure);
}

int DailyRewards::GetDailyRewardStreak() {
  // The streak is read straight from the preferences, so the module starts first: starting can
  // reset the streak when the cycle has run out or a day was missed.
  Init(/*triggerActions=*/false);
  return DailyRewardsManager::GetDailyRewardStreak();
}

QDateTime DailyRewards::GetClaimingDate() {
  // Starting the module can restart the cycle, which clears the stored claim date.
  Init(/*triggerActions=*/false);
  return DailyRewardsManager::GetRewardClaimingDate();
}

QDateTime DailyRewards::GetDailyRewardStartingDate() {
  return Manager().GetDailyRewardStartingDate();
}

void DailyRewards::SetTestCurrentDate(const QDateTime& date, bool resetAllClaims) {
  Manager().SetTestCurrentDate(date, resetAllClaims);
}

QDateTime DailyRewards::GetTestDate() { return Manager().GetTestDate(); }

Event<std::vector<DailyRewardsData>>& DailyRewards::OnDailyRewardsUpdated() {
  return PerRun<DailyRewardsState>().daysUpdated;
}

Event<DailyRewardsWithStreakRewards>& DailyRewards::OnDailyRewardsWithStreakUpdated() {
  return PerRun<DailyRewardsState>().setUpdated;
}

Event<std::optional<DailyRewardsData>, int>& DailyRewards::OnDailyRewardAvailable() {
  return PerRun<DailyRewardsState>().available;
}

Event<int>& DailyRewards::OnStreakUpdated() { return PerRun<DailyRewardsState>().streakUpdated; }

}  // namespace hearts

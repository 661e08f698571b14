/*
 * Copies the remote reward settings into the level reward data at start and again after each
 * configuration update. Values that are absent or not positive leave the held ones in place. The
 * daily set takes another way: it is raised as an event, and only once `DailyRewardsHandOver` has
 * switched that on. Other code reaches the player's level and the multiplier through the
 * `PlayerProgress` link.
 */
#include "economy/rewards/rewards_data_handler.h"

#include "economy/profile/profile.h"
#include "foundation/remote_config/remote_config_helper.h"

namespace hearts {

void RewardsDataHandler::OnCreated() { Link<PlayerProgress>::Connect(*this, *this); }

void RewardsDataHandler::OnStarted() {
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, [this] { RemoteDataFetched(); });
  // Applies the values that are there already, without waiting for the next update.
  RemoteDataFetched();
}

void RewardsDataHandler::RemoteDataFetched() {
  const RemoteValues& remote = RemoteConfigHelper::Values();
  RewardsDataAsPerLevel& data = _rewardsDataAsPerLevel;
  if (remote.LevelUpRewardsDataRemote) data.LevelUpRewards = *remote.LevelUpRewardsDataRemote;
  if (remote.DefaultRewardCoins > 0) data.DefaultCoinReward = remote.DefaultRewardCoins;
  // A remote 0 is skipped, so it cannot switch the coins to the flat default.
  if (remote.LevelRewardMultiplier > 0) data.LevelRewardsMultiplier = remote.LevelRewardMultiplier;

  const auto& daily = remote.DailyRewardsDataRemote;
  if (_handsOverDailyRewards && daily && !daily->dailyRewards.empty()) {
    OnDailyRewardsReceived().Raise(*daily);
  }
}

void RewardsDataHandler::StartHandingOverDailyRewards() {
  // Set before the call below, which then raises the set at hand at once.
  _handsOverDailyRewards = true;
  RemoteDataFetched();
}

Event<DailyRewardsWithStreakRewards>& RewardsDataHandler::OnDailyRewardsReceived() {
  struct DailySet {
    Event<DailyRewardsWithStreakRewards> received;
  };
  return PerRun<DailySet>().received;
}

std::int64_t RewardsDataHandler::Level() const {
  return Profile::GetPlayerTotalStats(EPlayerStats::level);
}

float RewardsDataHandler::LevelRewardsMultiplier() const {
  return _rewardsDataAsPerLevel.LevelRewardsMultiplier;
}

void DailyRewardsHandOver::OnCreated() {
  if (auto* handler = RewardsDataHandler::GetInstance()) handler->StartHandingOverDailyRewards();
}

}  // namespace hearts

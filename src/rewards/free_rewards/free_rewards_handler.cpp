/*
 * Keeps the latest free-rewards record and works out from it what the player is offered. A list is
 * built by asking for one index after another until the record runs out, with coin entries
 * adjusted to the player's level on request. Listeners hear of each new record through
 * OnDataChanged.
 */
#include "rewards/free_rewards/free_rewards_handler.h"

#include <algorithm>

#include "economy/profile/profile.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/scenes/orvek_util.h"

namespace hearts {
namespace {

constexpr std::int64_t kSmallestStep = 5;
constexpr std::int64_t kLargestStep = 100;
constexpr std::int64_t kLargestUnrounded = 9;

}  // namespace

void FreeRewardsHandler::OnCreated() {
  FetchRemoteData();
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, [this] { FetchRemoteData(); });
}

void FreeRewardsHandler::FetchRemoteData() {
  // An update without this record leaves the earlier one in place and raises nothing.
  if (const auto& remote = RemoteConfigHelper::Values().FreeRewardsDataRemote) {
    _freeRewardsData = *remote;
    OnDataChanged.Raise();
  }
}

FreeReward FreeRewardsHandler::GetRewardForLevel(FreeReward entry, std::int64_t level) const {
  if (!entry.is_coin) return entry;

  std::int64_t coins = OrvekUtil::GetAdjustedReward(entry.reward_value, 1);
  if (coins > kLargestUnrounded) {
    // Rounds down to a multiple of a step that follows the level, itself cut to a multiple of 5
    // and held between 5 and 100. At level 37 the step is 35, so 1234 coins become 1225; at level
    // 3 it is 5.
    coins -= coins % std::clamp(level - level % kSmallestStep, kSmallestStep, kLargestStep);
  }
  // In this order, a minimum above the maximum wins.
  coins = std::min<std::int64_t>(coins, _freeRewardsData.maxCoinReward);
  entry.reward_value = std::max<std::int64_t>(coins, _freeRewardsData.minCoinReward);
  return entry;
}

std::optional<FreeReward> FreeRewardsHandler::GetRewardForIndex(int index,
                                                                bool adjustWithLevel) const {
  const std::vector<FreeReward>& entries = _freeRewardsData.freeRewards;
  if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
  const FreeReward& entry = entries[static_cast<std::size_t>(index)];
  if (!adjustWithLevel) return entry;
  return GetRewardForLevel(entry, Profile::GetPlayerTotalStats(EPlayerStats::level));
}

std::vector<FreeReward> FreeRewardsHandler::GetFreeRewardsList(bool adjustWithLevel) const {
  std::vector<FreeReward> rewards;
  for (int index = 0; const auto entry = GetRewardForIndex(index, adjustWithLevel); ++index) {
    // Judged after the adjustment. Dropped entries close up the list, so a position in it may
    // differ from the record's index.
    if (entry->reward_value > 0) rewards.push_back(*entry);
  }
  return rewards;
}

}  // namespace hearts

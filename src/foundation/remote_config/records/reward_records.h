// The records that describe rewards, wherever they are stored or received.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/storage/assets.h"

namespace hearts {

// A picture of the image catalogue.
struct ImageData {
  QString identifier;

  HEARTS_RECORD(identifier)
};

struct ItemData {
  QString title;
  QString identifier;
  QString detail;
  // 1 for coins and gems.
  int is_currency = 1;
  std::optional<ImageData> image;
  QString assetBundleIdentifier;
  // Found at run time, and never stored or received.
  Sprite sprite;

  HEARTS_RECORD(title, identifier, detail, is_currency, image, assetBundleIdentifier)
};

// One line of a reward.
struct RewardData {
  std::int64_t amount = 0;
  // "coin", "gem", "xp" or an item.
  QString itemIdentifier;
  std::optional<ItemData> item;

  HEARTS_RECORD(amount, itemIdentifier, item)
};

struct CategoryData {
  QString identifier;
  QString title;
  QString detail;
  std::optional<ImageData> image;

  HEARTS_RECORD(identifier, title, detail, image)
};

struct UnlockCondition {
  // The name of a statistic or of a currency.
  QString identifier;
  std::int64_t valueToUnlock = 0;
  std::int64_t valueObtained = 0;
  // Empty means any.
  QString gameMode;

  HEARTS_RECORD(identifier, valueToUnlock, valueObtained, gameMode)
};

// The descriptive part of an achievement.
struct InfoData {
  QString title;
  QString identifier;
  QString detail;
  int active = 0;

  HEARTS_RECORD(title, identifier, detail, active)
};

enum class CollectStatus { cantCollect, collected, canCollect, missedToCollect, missedCantCollect };

// One day of the daily-reward cycle.
struct DailyRewardsData {
  // From 1.
  int day = 0;
  QString detail;
  std::optional<ImageData> image;
  std::vector<RewardData> rewards;
  // Worked out anew at every load.
  CollectStatus _myCollectStatusHolder = CollectStatus::cantCollect;

  HEARTS_RECORD(day, detail, image, rewards, _myCollectStatusHolder)

  CollectStatus& collectStatus() { return _myCollectStatusHolder; }
  CollectStatus collectStatus() const { return _myCollectStatusHolder; }
};

// A streak milestone.
struct ValueRewardData {
  // The streak at which it unlocks.
  int value = 0;
  CollectStatus collectStatus = CollectStatus::cantCollect;
  std::vector<RewardData> rewards;

  HEARTS_RECORD(value, collectStatus, rewards)
};

struct DailyRewardsWithStreakRewards {
  // A set with another identifier restarts the cycle.
  QString id;
  std::vector<DailyRewardsData> dailyRewards;
  std::vector<ValueRewardData> streakRewards;

  HEARTS_RECORD(id, dailyRewards, streakRewards)
};

struct FreeReward {
  bool is_coin = false;
  std::int64_t reward_value = 0;
  bool ad_free = false;

  HEARTS_RECORD(is_coin, reward_value, ad_free)
};

struct FreeRewardsData {
  int maxGemReward = 100;
  int maxCoinReward = 1'000'000'000;
  int minCoinReward = 250;
  int minGemReward = 5;
  bool resetRewardsOnMidnight = false;
  // In seconds.
  std::int64_t freeRewardsResetInterval = 7200;
  // The first is free; each of the others takes an advertisement.
  std::vector<FreeReward> freeRewards = std::vector<FreeReward>(3);

  HEARTS_RECORD(maxGemReward, maxCoinReward, minCoinReward, minGemReward, resetRewardsOnMidnight,
                freeRewardsResetInterval, freeRewards)
};

struct LevelUpRewardsData {
  // The gems for leaving level 1, 2, ...; the last entry serves for every later level.
  std::vector<int> LevelUpGems = {0,  0,  1,  2,  2,  3,  5,  5,  5,  5,  6,  6,  6,  6,  8,  8,
                                  10, 10, 10, 10, 12, 12, 15, 15, 20, 20, 20, 20, 20, 25, 25, 25,
                                  30, 30, 35, 35, 40, 40, 40, 45, 50, 50, 60, 70, 70, 70, 70, 75};

  HEARTS_RECORD(LevelUpGems)
};

}  // namespace hearts

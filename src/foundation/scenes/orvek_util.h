// Every scene change, with its decision on an interstitial; and amounts that grow with the level.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/state/orvek_constants.h"

namespace hearts {

struct OrvekUtil {
  // Each goes by way of the transition scene.
  static void LoadMainScene(GameActionsEnum gameAction);
  static void LoadGameScene(GameActionsEnum gameAction);
  static void LoadScene(const QString& sceneName, GameActionsEnum gameAction, bool keepScreenAwake);
  // Also chooses the network for the transition.
  static bool CanShowInterstitialAds(GameActionsEnum gameAction);

  // Unlike `NumberFormatter`'s, this one rounds its thousands: 12,345 is 12.35K.
  static QString FormatNumberToMillion(std::int64_t num);
  static QString AddComma(int number);
  static std::int64_t GetCoinPerPoint(int totalPoints);

  // Each is rounded down to a multiple of `multipleOf`.
  static std::int64_t GetAdjustedReward(std::int64_t rewardValue, std::int64_t multipleOf);
  static std::int64_t GetCoinsValueForLevel(std::int64_t baseCoins, std::int64_t multipleOf);
  static std::int64_t GetCoinsValueForLevel(std::int64_t baseCoins, std::int64_t lvl,
                                            std::int64_t multipleOf);
  static std::int64_t GetCoinsValueForLevelAlternative(std::int64_t baseCoins, std::int64_t lvl,
                                                       std::int64_t multipleOf);
  static int GetGemsValueForLevel(int baseGems, std::int64_t lvl, int multipleOf);
};

}  // namespace hearts

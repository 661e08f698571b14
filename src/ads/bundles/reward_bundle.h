// What interstitials earn: bundles of coins and gems that unlock after a number of views, in sets
// of which one is drawn each day.
#pragma once

#include <vector>

#include "platform/storage/json.h"

namespace hearts {

struct CurrencyData {
  QString identifier;
  int value = 0;

  HEARTS_RECORD(identifier, value)
};

struct RewardBundle {
  std::vector<CurrencyData> RewardList;
  int AdViewsToUnlock = 3;
  // The progress panel closes by itself after each view.
  bool RewardEveryTime = false;
  int _adViewCount = 0;

  bool IsRewardUnlocked() const { return _adViewCount >= AdViewsToUnlock; }

  HEARTS_RECORD(RewardList, AdViewsToUnlock, RewardEveryTime, _adViewCount)
};

struct RewardBundleSet {
  std::vector<RewardBundle> RewardBundleList;
  // The day of the year on which it was drawn.
  int LastUpdatedDay = 0;

  // Writes a sample set to the console, as a pattern for the remote values.
  static void TestMethod();

  HEARTS_RECORD(RewardBundleList, LastUpdatedDay)
};

struct RewardBundleSetCollection {
  std::vector<RewardBundleSet> RewardBundleSetList;

  HEARTS_RECORD(RewardBundleSetList)
};

}  // namespace hearts

// The remote records of the main menu: its list of tables and its reward pop-ups.
#pragma once

#include <vector>

#include "platform/storage/json.h"

namespace hearts {

// Each list has an entry for every table but the first, which is free.
struct GameLocationsData {
  std::vector<int> entryFeeList = {150,   500,   1000,  1500,  2500,   4000,  7500,
                                   12000, 18000, 30000, 75000, 100000, 500000};
  std::vector<int> coinsPerPoint = {10,   25,    50,    100,   250,   500,   1000,   2000,  4000,
                                    8000, 12000, 18000, 25000, 50000, 90000, 150000, 250000};
  bool scrollAsPerLevelOnFirstLoad = false;
  bool scrollAsPerLevelOnReturnToMain = false;
  std::vector<int> minLevelForCity = {1,  3,  6,  9,  15,  20,  35,  50,
                                      60, 70, 80, 90, 100, 110, 120, 130};
  std::vector<int> gemsPerGame = {0, 0, 0, 1, 1, 1, 2, 2, 3, 5, 5, 7, 10, 12, 15, 20, 20};

  HEARTS_RECORD(entryFeeList, coinsPerPoint, scrollAsPerLevelOnFirstLoad,
                scrollAsPerLevelOnReturnToMain, minLevelForCity, gemsPerGame)
};

struct RewardPopupData {
  // In the order to try: 1 daily reward, 2 free spin, 3 achievement, 4 free reward.
  std::vector<int> priority_array;
  // Start after the position that was tried last.
  bool cycle_priority = false;
  bool per_session = false;

  HEARTS_RECORD(priority_array, cycle_priority, per_session)
};

}  // namespace hearts

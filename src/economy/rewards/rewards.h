// Describes a currency as the item of a reward.
#pragma once

#include "foundation/remote_config/records/reward_records.h"

namespace hearts {

struct Rewards {
  // Nothing unless the identifier is exactly "coin" or "gem".
  static std::optional<ItemData> GetItemDataOfIdentifier(const QString& identifier,
                                                         std::int64_t value);
  // Gives each line that lacks an item the one of its identifier.
  static void CompleteItems(std::vector<RewardData>& rewards);
};

}  // namespace hearts

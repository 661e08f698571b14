/*
 * Counts the limited uses of a feature in Preferences, with a total from the remote configuration
 * as the default for both numbers. The total is read through a member pointer at each call, so a
 * configuration that changes later still counts until a number is stored.
 */
#include "table/feature_budget.h"

#include "foundation/remote_config/remote_config_helper.h"
#include "platform/storage/preferences.h"

namespace hearts {

FeatureBudget FeatureBudget::ReDeals() {
  return {"key_redistribution_remain_count", "key_redistribution_total_count",
          &RemoteValues::RedistributeCardsTotalCount};
}

FeatureBudget FeatureBudget::HistoryViews() {
  return {"thrown_card_history_view_available_count", "thrown_card_history_view_total_count",
          &RemoteValues::ThrownCardViewTotalCount};
}

int FeatureBudget::Remaining() const {
  return Preferences::GetInt(_remainingKey, RemoteConfigHelper::Values().*_remoteTotal);
}

int FeatureBudget::Total() const {
  return Preferences::GetInt(_totalKey, RemoteConfigHelper::Values().*_remoteTotal);
}

QString FeatureBudget::Text() const { return QString("%1/%2").arg(Remaining()).arg(Total()); }

// From 3/5 a successful call leaves 2/5; false means that nothing was taken.
bool FeatureBudget::Spend() const {
  if (!HasAny()) return false;
  Preferences::SetInt(_remainingKey, Remaining() - 1);
  return true;
}

void FeatureBudget::Refill() const { Preferences::SetInt(_remainingKey, Total()); }

}  // namespace hearts

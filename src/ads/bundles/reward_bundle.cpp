/*
 * Prints five sample bundles as JSON; the third, for example, asks 3 views for 300 coins and 3
 * gems.
 */
#include "ads/bundles/reward_bundle.h"

#include <QtDebug>

namespace hearts {

void RewardBundleSet::TestMethod() {
  RewardBundleSet sample;
  for (int step = 1; step <= 5; ++step) {
    sample.RewardBundleList.push_back(
        {.RewardList = {{"coin", 100 * step}, {"gem", step}}, .AdViewsToUnlock = step});
  }
  qDebug().noquote() << Json::Text(sample);
}

}  // namespace hearts

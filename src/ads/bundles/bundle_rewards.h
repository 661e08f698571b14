// The rewards of a bundle, as a row of icons. Its view is `BundleRewardsView`.
#pragma once

#include "ads/bundles/reward_bundle.h"
#include "economy/reward_views/reward_item_view.h"
#include "platform/scene/object_list.h"

namespace hearts {

class BundleRewards : public Element {
  Q_OBJECT

 public:
  HEARTS_EXPOSE(Views)
  ObjectList<RewardItemView> Views;

  void Show(const std::vector<CurrencyData>& rewards) {
    Views.DestroyAll();
    for (const CurrencyData& reward : rewards) {
      Views.Append(Add<RewardItemView>()).SetValues(reward.identifier, reward.value);
    }
  }
};

}  // namespace hearts

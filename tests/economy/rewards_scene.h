// A scene with the reward collector, the two counters and a milestone.
#pragma once

#include "economy/collection/reward_collecting_script.h"
#include "economy/reward_views/reward_view.h"
#include "economy/wallet/currency_ui.h"
#include "support/source_tree.h"

namespace hearts {

class RewardsScene : public Scene {
  Q_OBJECT

 public:
  RewardsScene() : Scene(QUrl::fromLocalFile(SourcePath("tests/economy/RewardsScene.qml"))) {}

  HEARTS_PART(CurrencyUI, coins, ECurrency::coin, /*openShopOnClick=*/true)
  HEARTS_PART(CurrencyUI, gems, ECurrency::gem)
  HEARTS_PART(ValueRewardView, milestone)
  HEARTS_PART(RewardCollectingScript, collector)
};

}  // namespace hearts

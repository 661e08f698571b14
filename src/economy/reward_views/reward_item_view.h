// A reward icon that dresses itself from the reward's identifier.
#pragma once

#include "economy/reward_views/reward_icon_ui.h"

namespace hearts {

class RewardItemView : public RewardIconUI {
  Q_OBJECT

 public:
  using RewardIconUI::SetValues;
  // Any identifier that contains "coin" or "gem", in any case, counts as that currency.
  void SetValues(const QString& currencyIdentifier, std::int64_t quantity);
};

}  // namespace hearts

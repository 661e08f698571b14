// The rules by which advertisements are shown and paid. Remote configuration replaces them piece by
// piece.
#pragma once

#include "economy/wallet/currency_names.h"
#include "foundation/remote_config/records/ad_records.h"

namespace hearts {

struct AdPlacements {
  AdPlacementRule int_ad_rule_game_start;
  AdPlacementRule int_ad_rule_game_end;
  AdPlacementRule int_ad_rule_game_discard;
  AdPlacementRule int_ad_rule_new_game;
  AdPlacementRule int_ad_rule_next_round;
  AdPlacementRule app_open_ad_rule;
  AdPlacementRule banner;
  RecBannerPlacementRule rec_banner;
};

struct AdRules {
  // Also makes `currency` the one that the manager's automatic reward is paid in.
  int GetCurrencyForAdReward(ECurrency currency) const;

  int rewardAdGivecoins = 200;
  int rewardAdGiveGems = 10;
  // Counted against, but not enforced.
  int rewardedAdsLimitPerDay = 50;
  AdPlacements adPlacements;
  AdNetworks adNetworks;
};

}  // namespace hearts

// The typed values of the remote configuration. Before the first parse each is 0, false or empty.
#pragma once

#include "foundation/remote_config/records/ad_records.h"
#include "foundation/remote_config/records/menu_records.h"
#include "foundation/remote_config/records/reward_records.h"

namespace hearts {

// Each field is tied to its key by one line in `ForEach`, and a new field without such a line
// would never be filled. The type selects the parser: numbers, booleans and texts are read
// directly, and an optional record is read as JSON. A plain number cannot show whether its 0 was
// received or is the initial one; an empty record shows that none has been read.
struct RemoteValues {
  // Times are in seconds.
  int RedistributeCardsTotalCount = 0;
  int ThrownCardViewTotalCount = 0;
  int DefaultRewardCoins = 0;
  int RewardedAdLoadTimeout = 0;
  int RewardedAdCoinValue = 0;
  int RewardedAdsLimitPerDay = 0;
  int SpinWheelWithAdsLimit = 0;
  int FreeSpinTimer = 0;
  int ShopFreeRewardInterval = 0;
  int ShopAdRewardInterval = 0;
  int ShopFreeRewardMinAmount = 0;

  // The multipliers also start at 0, not 1, so a product formed before the first parse is 0.
  float LevelRewardMultiplier = 0;
  float CollectBtnDelay = 0;
  float CollectRewardMultiplierDailyReward = 0;
  float CollectMultiplierSpinWheel = 0;
  float CollectMultiplierFreeRewards = 0;

  bool CanLoadInterstitialAd = false;
  bool CollectBtnInteractableWithVisibility = false;
  // Optional, unlike the flags above, so that "never received" differs from "false". The type also
  // selects the `HandOver` that raises `OnRateResetFlagParsed`; a plain `bool` would raise
  // nothing.
  std::optional<bool> GameRatingResetFlag;

  // An empty text is a valid `QString`, so it replaces the former value, as it would not for a
  // number.
  QString AchievementsUrl;
  // Held as unparsed JSON; a fetched text arrives here without a check of its form.
  QString SpinWheelDataJson;

  // A parsed record replaces the former one whole, so nothing of an earlier fetch is mixed in.
  std::optional<UpdateData> AppUpdate;
  std::optional<DailyRewardsWithStreakRewards> DailyRewardsDataRemote;
  std::optional<FreeRewardsData> FreeRewardsDataRemote;
  std::optional<NotificationData> NotificationDataRemote;
  std::optional<GameRatingConditionData> GameRatingConditions;
  std::optional<RatePanelData> RatePanelDatas;
  std::optional<GameLocationsData> GameLocationsDataRemote;
  std::optional<LevelUpRewardsData> LevelUpRewardsDataRemote;
  std::optional<AdNetworks> AdNetworksData;
  // Empty differs from a default `AdPlacementRule`: until a text is parsed there is no rule at
  // all, not one with an interval of 60 s.
  std::optional<AdPlacementRule> IntAdRuleForGameDiscard;
  std::optional<AdPlacementRule> IntAdRuleForGameEnd;
  std::optional<AdPlacementRule> IntAdRuleForGameStart;
  std::optional<AdPlacementRule> IntAdRuleForNextRound;
  std::optional<AdPlacementRule> IntAdRuleForNewGame;
  std::optional<AdPlacementRule> AppOpenAdRule;
  std::optional<RecBannerPlacementRule> RecBannerAdRule;
  // Shares the type of `RecBannerAdRule`, so it can name rounds as well.
  std::optional<RecBannerPlacementRule> BannerAdRule;
  std::optional<RewardPopupData> RewardPopUpPriority;
  std::optional<RewardData> ShopFreeReward;
  // An entry that is present but empty clears this one, whereas `ShopFreeReward` keeps its last
  // record.
  std::optional<RewardData> ShopAdReward;

  // Calls `visit(key, value)` for each value, in the order in which they are parsed.
  void ForEach(const auto& visit) {
    // Keys must stay unique, since `CanRead` compares with every line and a later match would
    // overwrite the verdict of an earlier one.
    visit("achievements", AchievementsUrl);
    visit("redistribute_card_total_count", RedistributeCardsTotalCount);
    visit("thrown_card_view_total_count", ThrownCardViewTotalCount);
    visit("app_update", AppUpdate);
    visit("daily_rewards", DailyRewardsDataRemote);
    visit("free_rewards", FreeRewardsDataRemote);
    // The controller's `WithoutSecret` names this key too, so the two must agree.
    visit("notification_data", NotificationDataRemote);
    // Its event is raised in the middle of the walk, before the lines below are parsed, so moving
    // this line changes what listeners can already read.
    visit("game_rating_conditions", GameRatingConditions);
    visit("game_rating_conditions_reset_flag", GameRatingResetFlag);
    visit("rate_panel_data", RatePanelDatas);
    visit("spin_wheel_data", SpinWheelDataJson);
    visit("game_location", GameLocationsDataRemote);
    visit("level_reward_multiplier", LevelRewardMultiplier);
    visit("default_reward_coins", DefaultRewardCoins);
    visit("level_up_rewards", LevelUpRewardsDataRemote);
    visit("can_load_interstitial_ad", CanLoadInterstitialAd);
    visit("ad_networks", AdNetworksData);
    visit("reward_ad_load_timeout", RewardedAdLoadTimeout);
    visit("rewarded_ad_coin_value", RewardedAdCoinValue);
    visit("rewarded_ads_limit_per_day", RewardedAdsLimitPerDay);
    visit("int_ad_rule_for_game_discard", IntAdRuleForGameDiscard);
    visit("int_ad_rule_for_game_end", IntAdRuleForGameEnd);
    visit("int_ad_rule_for_game_start", IntAdRuleForGameStart);
    visit("int_ad_rule_for_next_round", IntAdRuleForNextRound);
    visit("int_ad_rule_for_new_game", IntAdRuleForNewGame);
    visit("app_open_ad_rule", AppOpenAdRule);
    visit("rec_banner_ad_rule", RecBannerAdRule);
    // Also a key of the table in `WarnOfRejected`; under another name its rejection would go
    // unlogged.
    visit("banner_ad_rule", BannerAdRule);
    visit("collect_button_delay", CollectBtnDelay);
    visit("collect_btn_interactable_with_visibility", CollectBtnInteractableWithVisibility);
    visit("collect_multiplier_daily_reward", CollectRewardMultiplierDailyReward);
    visit("collect_multiplier_spin_wheel", CollectMultiplierSpinWheel);
    visit("collect_multiplier_free_reward", CollectMultiplierFreeRewards);
    visit("reward_popup_priority", RewardPopUpPriority);
    visit("spin_wheel_with_ads_limit", SpinWheelWithAdsLimit);
    // The names differ here: `FreeSpinTimer` is filled from "spin_wheel_free_time_interval".
    visit("spin_wheel_free_time_interval", FreeSpinTimer);
    visit("shop_free_reward", ShopFreeReward);
    visit("shop_free_reward_interval", ShopFreeRewardInterval);
    // `UpdateMyConfigData` repeats this key for the reset, so a rename has to reach both places.
    visit("shop_ad_reward", ShopAdReward);
    visit("shop_ad_reward_interval", ShopAdRewardInterval);
    visit("shop_free_reward_min_amount", ShopFreeRewardMinAmount);
  }
};

}  // namespace hearts

// The daily rewards panel: a tile for each day of the cycle over the streak bar. A tap claims
// today's reward, or offers a missed one for an advertisement. Its view is `DailyRewardsView`.
#pragma once

#include "ads/manager/rewarded_offer.h"
#include "rewards/daily/continuous_reward_handler.h"
#include "rewards/daily/daily_reward_item_view.h"
#include "rewards/daily/daily_reward_test_tools.h"
#include "ui/lists/item_list_controller.h"
#include "ui/messages/dialogue_box.h"

namespace hearts {

class DailyRewardListViewController
    : public ItemListController<DailyRewardsData, DailyRewardItemView> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, NoResultPanel)
  HEARTS_HIDDEN_PART(ContinuousRewardHandler, _streakProgressHandler)
  HEARTS_HIDDEN_PART(DialogueBox, AdWatchConfirmationPanel)
  HEARTS_HIDDEN_PART(DailyRewardTestTools, TestTools)
  HEARTS_PROPERTY(int, dayCount, DayCount, 0)

  void ReloadData();
  void DataUpdated(const DailyRewardsWithStreakRewards& set);
  void StreakUpdated(int streak);
  void ItemSelected(const DailyRewardsData& day);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { AdWatchConfirmationPanel.SetActive(false); }

 private:
  void AfterManaged();
  void LoadStreakRewards(const DailyRewardsWithStreakRewards& set);

  void ClaimAfterRewardAds(const DailyRewardsData& day);
  void ShowConfirmationPanelForCatchUp(const RewardData& line);
  void ClaimSuccess(const DailyRewardsData& day, bool catchUp);

  // The bar jumps to the streak when it is built, instead of filling up to it.
  bool _loadStreakOnDataLoading = true;
  // Lasts until the advertisement is earned or the confirmation closes, so a retry still pays.
  RewardedOffer _catchUp;
};

class DailyRewardsPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  HEARTS_PART(DailyRewardListViewController, Calendar)
};

}  // namespace hearts

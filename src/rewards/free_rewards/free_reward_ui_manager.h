// The free-rewards panel: one reward for a tap, then a chain of rewards for advertisements. All of
// them come back after a wait, or at midnight, or for one more advertisement.
#pragma once

#include "ads/manager/rewarded_offer.h"
#include "foundation/timers/count_down_timer.h"
#include "rewards/free_rewards/reward_chain.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class FreeRewardUIManager : public PanelWithDotWeen {
  Q_OBJECT

 public:
  FreeRewardUIManager();

  HEARTS_PART(Button, BtnFreeReward)
  HEARTS_PART(LocText, TxtCollectFreeReward)
  HEARTS_PART(Picture, ImgFreeRewardCurrency)
  HEARTS_PART(Label, TxtFreeRewardValue)
  HEARTS_HIDDEN_PART(Element, FreeRewardBtnLockMask)
  HEARTS_HIDDEN_PART(Element, BtnFreeRewardParticle)
  HEARTS_PART(RewardChain, Chain)
  HEARTS_HIDDEN_PART(Label, TxtTimerLong)
  // Offered once something is taken.
  HEARTS_HIDDEN_PART(Button, BtnResetWithAd)
  // Stands in for everything else when the record holds no reward.
  HEARTS_HIDDEN_PART(Element, NoRewardsNotice)
  // The share of the decorative lights that are on.
  HEARTS_PROPERTY(double, lights, Lights, 0)

  // Something was taken or has come back.
  static Event<>& ActionFreeRewardChanged();

  // With `updateDataOnly` when a button has earned its reward, and without once that is collected.
  void ClaimCurrentRewardAfterWatchingAd(bool updateDataOnly);
  void UpdateAdBtnsState();
  void ClosePanel() { ClosedWithButtonClick(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  void SetAllFreeRewards();
  void SetFreeRewardBtn(const FreeReward& reward);
  void UpdateFreeRewardBtnState();
  void BtnFreeRewardClicked();
  void BtnResetWithAdClicked();

  void ResetAndStartFreeRewardsTimer();
  void ResetFreeRewardAllowClaim();
  Task CountDownToMidnight();
  void SaveDate();
  void ShowTimeLeft(std::int64_t seconds);

  FreeReward _freeReward;
  bool _resetFreeRewardsAtMidnight = false;
  CountDownTimer& _countDownTimerForFreeRewards = Add<CountDownTimer>();
  RewardedOffer _renewal;
};

}  // namespace hearts

// The panel that follows every interstitial: it shows how far the bundle has come, pays what has
// been unlocked, and only then lets the interstitial's closed result go out. It also decides
// whether a returning player gets an ad break or an app-open advertisement. One lives for the whole
// run.
#pragma once

#include "ads/bundles/ad_break_controller.h"
#include "platform/scene/singleton.h"

namespace hearts {

class IntAdRewardProgress : public Component, public Singleton<IntAdRewardProgress> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, MainContainer)
  HEARTS_PART(BundleRewards, RewardContainer)
  HEARTS_PART(Slider, SliderProgress)
  HEARTS_PART(Label, TxtProgress)
  HEARTS_HIDDEN_PART(Element, PanelNoRewards)
  HEARTS_HIDDEN_PART(Button, BtnClose)
  HEARTS_PART(LocText, TxtBtnClose)
  // In test mode: draws both sets again.
  HEARTS_HIDDEN_PART(Button, BtnReset)
  HEARTS_HIDDEN_PART(AdBreakController, AdBreakCtrl)
  // They stand along the slider, one for each view.
  HEARTS_EXPOSE(MilestoneImgList)
  ObjectList<Picture> MilestoneImgList;

  // With `rewardConfirmed`, or a single milestone, the panel closes by itself.
  void SetValues(int totalMilestones, int completedMilestones,
                 const std::vector<CurrencyData>& rewards, bool rewardConfirmed,
                 bool display = false);
  void EnqueueRewards(const RewardBundle& bundle);
  void Close();

  void ShowAppOpenAd();
  void ShowAdBreakPanel(bool show) { AdBreakCtrl.SetActive(show); }
  static void CallIntAdCloseEvent();

 protected:
  void OnStarted() override;

 private:
  void ShowPanel();
  void ShowMilestones(int total, int completed);
  void FillTo(int completedMilestones);
  void PayWaitingRewards();
  void PaymentEnded();

  std::vector<CurrencyData> _waitingRewards;
  int _paymentsUnderWay = 0;
  Owner _animation;
  Handle _backKey;
};

}  // namespace hearts

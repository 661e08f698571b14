// The choice after every deal: take a new one, out of a budget that an advertisement refills, or go
// on with this hand. The engine shows and hides it.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/feature_budget.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class ReDistributeCards : public Element {
  Q_OBJECT

 public:
  explicit ReDistributeCards(HeartsEngine& engine) : _engine(engine) {}

  HEARTS_PART(Button, _redistributionButton)
  HEARTS_PART(LocText, RedistributionRemainCountText)
  HEARTS_HIDDEN_PART(Element, _rewardAdIcon)
  HEARTS_PART(Button, ContinueButton)

  void RedistributionButtonClicked();
  void ContinuePlay() { _engine.ContinueWithHand(); }
  bool CanRedistributeCards() const { return _budget.HasAny(); }
  void DecreaseAllowedRedistributionCount();
  void ResetRedistributionCount();
  void EnableRedistributeButton(bool enable) { _redistributionButton.SetInteractable(enable); }
  void ShowRewardedAd();
  void RewardAdWatched(bool success);

  bool AutoRedistributeOnAdSuccess = true;
  // For trying the refill out: it ends after two seconds, with this result and no advertisement.
  bool SkipWatchingAds = false;
  bool RewardAdWatchSuccessCallback = false;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void DisplayTheRemainingCount();

  HeartsEngine& _engine;
  const FeatureBudget _budget = FeatureBudget::ReDeals();
  Handle _awaitingReward;
};

}  // namespace hearts

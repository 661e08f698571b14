// One slot of the free-rewards chain: it plays an advertisement, unless the slot is free, and puts
// its reward on the collection panel.
#pragma once

#include "ads/manager/rewarded_offer.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class RewardedVideoAdBtn : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, CurrencyImage)
  HEARTS_PART(Label, CurrencyAmountText)
  // Takes taps only while the slot is neither locked nor collected.
  HEARTS_PART(Button, ClaimButton)
  HEARTS_PART(Element, AdImage)
  HEARTS_HIDDEN_PART(Element, ImgFree)
  HEARTS_PART(LocText, CollectText, "Collect")
  HEARTS_PART(LocText, CollectedText, "Collected")
  HEARTS_HIDDEN_PART(Element, LockedMask)
  HEARTS_HIDDEN_PART(Element, CollectedMask)
  HEARTS_HIDDEN_PART(Element, UnlockedParticle)
  HEARTS_HIDDEN_PART(Element, AvailableIndicator)

  void SetValues(int index, ECurrency currency, std::int64_t value, bool isAdFree);
  void LockUnlockRewards(bool locked);
  void CollectedReward(bool collected);
  void ShowRewardedAd();
  bool IsAdFree() const { return _isAdFree; }

  // True when the reward has been earned, and false once the player has collected it.
  Event<bool> OnClaim;

 protected:
  void OnCreated() override;
  void OnDisabled() override { _offer.Withdraw(); }

 private:
  void ShowState();
  void ShowClickToCollectPanel();

  int _index = 0;
  ECurrency _currency = ECurrency::coin;
  std::int64_t _amount = 0;
  bool _isAdFree = false;
  bool _isLocked = false;
  bool _isCollected = false;
  RewardedOffer _offer;
};

}  // namespace hearts

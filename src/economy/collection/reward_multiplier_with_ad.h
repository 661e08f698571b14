// The button that multiplies the reward on show for a rewarded advertisement. Once it has been
// clicked, any rewarded advertisement that succeeds completes the offer, until it is disarmed.
#pragma once

#include "ui/localization/loc_text.h"

namespace hearts {

class RewardMultiplierWithAd : public Button {
  Q_OBJECT

 public:
  using RewardAction = std::function<void(std::int64_t multipliedReward)>;

  HEARTS_PART(Label, TxtRewardToClaim)
  HEARTS_PART(LocText, TxtLabel)
  HEARTS_PART(LocText, TxtMultiplier)
  HEARTS_PART(Picture, RewardImage)

  // `from` is the source suffix of the analytics events; without one, none is sent.
  void SetButton(std::int64_t normalReward, float multiplier, RewardAction rewardUserAction,
                 const Sprite& rewardSprite, const QString& label, const QString& from);
  void Disarm();

 protected:
  void OnCreated() override;

 private:
  void BtnClicked();
  void RewardAdWatched(bool success);

  QString _from;
  float _rewardMultiplier = 1;
  int _multipliedRewardValue = 0;
  RewardAction _rewardUserAction;
  Handle _listening;
};

}  // namespace hearts

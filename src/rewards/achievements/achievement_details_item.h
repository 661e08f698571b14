// One row of the achievements panel: the goal, the progress and the rewards, which it pays when the
// player claims them.
#pragma once

#include "rewards/achievements/achievement_tile.h"

namespace hearts {

class AchievementDetailsItem : public AchievementTile {
  Q_OBJECT

 public:
  AchievementDetailsItem();

  HEARTS_HIDDEN_PART(Element, BgCompletedIndicator)
  HEARTS_PART(Slider, SliderProgress)
  HEARTS_PART(Label, TxtAchievedValue)
  HEARTS_PART(Label, TxtTargetValue)
  // These three are also where the rewards fly from.
  HEARTS_HIDDEN_PART(Element, RewardObjCoin)
  HEARTS_HIDDEN_PART(Element, RewardObjXp)
  HEARTS_HIDDEN_PART(Element, RewardObjGem)
  HEARTS_PART(Label, TxtCoinValue)
  HEARTS_PART(Label, TxtXpValue)
  HEARTS_PART(Label, TxtGemValue)
  HEARTS_HIDDEN_PART(Button, BtnClaim)
  HEARTS_HIDDEN_PART(Element, TxtClaimed)
  HEARTS_PART(Button, BtnGo)

  // The entry must be complete.
  void UpdateAchievementDetails(const AchievementEntry& entry);
  void SetUnlockState(bool isUnlocked, bool isClaimed);
  void SetProgress(std::int64_t achievedValue, std::int64_t targetValue);

  void ClaimAchievement();
  static void BtnGoClicked();

  AchievementEntry AchData;

 private:
  void ClaimSuccess(const AchievementData& entry);
  void Pay(const ItemData& item, std::int64_t amount);
};

}  // namespace hearts

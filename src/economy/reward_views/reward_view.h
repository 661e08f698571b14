// The rewards of one milestone, behind a lock that springs open when the milestone is reached, and
// with a mark once they are claimed. `MilestoneView` draws both kinds.
#pragma once

#include "economy/reward_views/item_image_value.h"
#include "platform/scene/object_list.h"

namespace hearts {

class RewardView : public Button {
  Q_OBJECT

 public:
  RewardView();

  HEARTS_EXPOSE(_itemViews)
  ObjectList<ItemImageValue> _itemViews;
  HEARTS_PART(Picture, _lockIndicator)
  HEARTS_HIDDEN_PART(Element, _claimedIndicator)
  HEARTS_PROPERTY(bool, collectable, Collectable, false)

  void SetData(std::vector<RewardData> data, CollectStatus collectStatus,
               std::function<void(RewardView&)> onClicked, Action triggerOnAnimationEnd,
               bool dontShowRewardsOnLock);
  // Only the step into `canCollect` is animated.
  void SetCollectStatus(CollectStatus status);
  virtual void Clicked();

 private:
  Task Unlock();
  void ShowLock(bool show);
  void UpdateTheRewards();

  std::vector<RewardData> _data;
  CollectStatus _collectStatus = CollectStatus::cantCollect;
  bool _dontShowRewardsOnLock = false;
  std::function<void(RewardView&)> _onSelected;
  Action _onUnlockAnimationEnded;
  Handle _unlocking;
};

// A milestone with the value at which it is reached.
class ValueRewardView : public RewardView {
  Q_OBJECT

 public:
  explicit ValueRewardView(QString unlockValueLabel = {})
      : _unlockValueLabel(std::move(unlockValueLabel)) {}

  HEARTS_PART(Label, UnlockValueText)

  void SetData(const ValueRewardData& valueRewardData,
               std::function<void(ValueRewardView&)> onClicked, Action triggerOnAnimationEnd,
               bool dontShowRewardsOnLock);
  // The record as it was given.
  const ValueRewardData& GetData() const { return _valueRewardData; }
  void Clicked() override;

 private:
  // Stands before the value.
  QString _unlockValueLabel;
  ValueRewardData _valueRewardData;
  std::function<void(ValueRewardView&)> _onClicked;
};

}  // namespace hearts

/*
 * Shows a set of rewards behind a lock and plays the unlocking when they become collectable.
 * `SetData` stores the rewards and callbacks, then sets the status, then fills the item views,
 * since their visibility depends on that status. `Unlock` runs as a task across many frames, so it
 * reads the data and status afresh once its animation is over.
 */
#include "economy/reward_views/reward_view.h"

#include "economy/wallet/currency_names.h"
#include "foundation/images/images.h"

namespace hearts {
namespace {

constexpr auto kClosedLock = "Images/icons/lock";
constexpr auto kOpenLock = "Images/icons/lock_open";
constexpr double kRattleSeconds = 0.5;
constexpr double kRattleDegrees = 24;
constexpr int kRattleSwings = 6;
constexpr double kSpringSeconds = 0.2;
constexpr double kSprungScale = 1.6;
constexpr double kVanishSeconds = 0.3;

// Coins change picture with the amount: 99 gives the small heap, 100 and 999 the big heap, and
// 1000 `coin_single`. Other rewards use their identifier as the picture's name, or that of their
// item if it is empty.
QString PictureNameOf(const RewardData& reward) {
  if (reward.itemIdentifier == NameOf(ECurrency::coin)) {
    if (reward.amount < 100) return CurrencyNames::coin_small_heap;
    return reward.amount < 1000 ? CurrencyNames::coin_big_heap : CurrencyNames::coin_single;
  }
  return reward.itemIdentifier.isEmpty() && reward.item ? reward.item->identifier
                                                        : reward.itemIdentifier;
}

}  // namespace

RewardView::RewardView() {
  ShowLock(true);
  OnClick.Listen(*this, [this] { Clicked(); });
}

void RewardView::SetData(std::vector<RewardData> data, CollectStatus collectStatus,
                         std::function<void(RewardView&)> onClicked, Action triggerOnAnimationEnd,
                         bool dontShowRewardsOnLock) {
  _data = std::move(data);
  _dontShowRewardsOnLock = dontShowRewardsOnLock;
  _onSelected = std::move(onClicked);
  _onUnlockAnimationEnded = std::move(triggerOnAnimationEnd);
  SetCollectStatus(collectStatus);
  UpdateTheRewards();
}

void RewardView::SetCollectStatus(CollectStatus status) {
  // Read before `SetCollectable` overwrites it. The animation belongs to the change, so setting
  // `canCollect` twice in a row plays it once.
  const bool wasCollectable = Collectable();
  _collectStatus = status;
  SetCollectable(status == CollectStatus::canCollect);
  if (Collectable() && !wasCollectable && !_unlocking.IsRunning()) _unlocking = StartTask(Unlock());
  // A running animation owns the lock; touching it here would reset the picture halfway through.
  // `Unlock` sets it by the latest status when it ends.
  if (!_unlocking.IsRunning()) ShowLock(status == CollectStatus::cantCollect);

  _claimedIndicator.SetActive(status == CollectStatus::collected);
  if (status != CollectStatus::collected) return;
  for (ItemImageValue* item : _itemViews.Items()) item->ShowValue(false);
}

void RewardView::Clicked() {
  // A copy, as the callback may give the view new data.
  if (const auto selected = _onSelected) selected(*this);
}

// Rattles the closed lock, springs it open and fades it out, which takes 0.5 + 0.2 + 0.3 = 1
// second, before the rewards appear and the callback runs.
Task RewardView::Unlock() {
  ShowLock(true);
  const auto rattle = [this](double progress) {
    _lockIndicator.SetRotation(kRattleDegrees * Punch(progress, kRattleSwings));
  };
  co_await Tween(kRattleSeconds, rattle).Eased(Ease::Linear);
  _lockIndicator.SetSource(kOpenLock);
  co_await _lockIndicator.ScaleTo(kSprungScale, kSpringSeconds).Eased(Ease::OutBack);
  co_await _lockIndicator.FadeTo(0, kVanishSeconds);

  // Reveals items that `UpdateTheRewards` held back. It made a view for each entry of `_data`, so
  // every index here exists.
  for (int index = 0; index < std::ssize(_data); ++index) _itemViews[index].SetActive(true);
  // The status may have changed during the animation, so the lock can be needed again. The call
  // also undoes the scale of 1.6 and the opacity of 0 left by the tweens.
  ShowLock(_collectStatus == CollectStatus::cantCollect);
  // Runs last and from a copy, as the callback may replace the stored one by giving the view new
  // data.
  if (const Action ended = _onUnlockAnimationEnded) ended();
}

// Restores the closed picture, scale and opacity even when hiding, so the next showing does not
// start from the end of an animation.
void RewardView::ShowLock(bool show) {
  _lockIndicator.SetSource(kClosedLock);
  _lockIndicator.SetScale(1);
  _lockIndicator.SetOpacity(1);
  _lockIndicator.SetActive(show);
}

void RewardView::UpdateTheRewards() {
  // Views are reused and never removed: after five rewards, a set of two fills the first two views
  // and leaves three hidden.
  for (ItemImageValue* item : _itemViews.Items()) item->SetActive(false);
  int index = 0;
  for (const RewardData& reward : _data) {
    // Reached when there are more rewards than views so far; the new one stays inactive until it
    // is filled.
    if (index == _itemViews.Count()) _itemViews.Append(AddInactive<ItemImageValue>());
    ItemImageValue& item = _itemViews[index++];
    item.SetData(Images::GetImage(PictureNameOf(reward)), reward.amount, true);
    item.SetActive(!_dontShowRewardsOnLock || Collectable());
  }
}

void ValueRewardView::SetData(const ValueRewardData& valueRewardData,
                              std::function<void(ValueRewardView&)> onClicked,
                              Action triggerOnAnimationEnd, bool dontShowRewardsOnLock) {
  _valueRewardData = valueRewardData;
  _onClicked = std::move(onClicked);
  // The base class gets an empty callback, because the one given here expects a `ValueRewardView`
  // and is kept in `_onClicked` for `Clicked` below.
  RewardView::SetData(valueRewardData.rewards, valueRewardData.collectStatus, {},
                      std::move(triggerOnAnimationEnd), dontShowRewardsOnLock);
  UnlockValueText.SetText(_unlockValueLabel + QString::number(valueRewardData.value));
}

void ValueRewardView::Clicked() {
  if (const auto clicked = _onClicked) clicked(*this);
}

}  // namespace hearts

// The grid of advertisement rewards, which unlock one after the other. A connector leads on from
// each one that is taken, and the grid scrolls to the next.
#pragma once

#include <span>

#include "ads/buttons/rewarded_video_ad_btn.h"
#include "foundation/remote_config/records/reward_records.h"
#include "platform/scene/object_list.h"

namespace hearts {

inline ECurrency CurrencyOf(const FreeReward& reward) {
  return reward.is_coin ? ECurrency::coin : ECurrency::gem;
}

class ChainConnector : public Element {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(double, fill, Fill, 0)

  Task FillAfter(double realSeconds);
};

class RewardChain : public Element {
  Q_OBJECT
  Q_PROPERTY(int cellHeight READ CellHeight CONSTANT)
  Q_PROPERTY(int gap READ Gap CONSTANT)
  Q_PROPERTY(int topPadding READ TopPadding CONSTANT)

 public:
  HEARTS_EXPOSE(RewardedVideoAdBtns)
  ObjectList<RewardedVideoAdBtn> RewardedVideoAdBtns;
  // The first joins the first two buttons, and so on.
  HEARTS_EXPOSE(Connectors)
  ObjectList<ChainConnector> Connectors;
  // 1 at the top, 0 at the bottom.
  HEARTS_PROPERTY(double, scrollPosition, ScrollPosition, 1)

  // Of the two-column grid, in canvas units.
  static constexpr int CellHeight() { return 112; }
  static constexpr int Gap() { return 28; }
  static constexpr int TopPadding() { return 16; }

  // In degrees.
  Q_INVOKABLE double GetAngle(double x1, double y1, double x2, double y2) const;
  Q_INVOKABLE QPointF GetMidPOint(double x1, double y1, double x2, double y2) const;

  void SetRewardedAdBtns(std::span<const FreeReward> rewards);
  // Shows the buttons before `next` as collected and those after it as locked.
  void UnlockNextAdReward(int next, bool afterClaiming);

 private:
  void ScrollTo(int next);

  Handle _scrolling;
};

}  // namespace hearts

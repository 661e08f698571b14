/*
 * Draws the chain from a single number, the index of the next reward. That number decides which
 * buttons are collected, open or locked, how many connectors exist and where the grid scrolls. The
 * buttons must be set before UnlockNextAdReward is called, as it works from their count.
 */
#include "rewards/free_rewards/reward_chain.h"

#include <QtMath>
#include <algorithm>

namespace hearts {
namespace {

constexpr double kConnectorDelaySeconds = 0.1;
constexpr double kConnectorHeadStart = 0.2;
constexpr double kConnectorSeconds = 1;
constexpr double kScrollSeconds = 1;

}  // namespace

Task ChainConnector::FillAfter(double realSeconds) {
  if (realSeconds > 0) co_await RealSeconds(realSeconds);
  const auto setFill = [this](double fill) { SetFill(fill); };
  // The fill stays as it was during the delay, then jumps to 0.2 and grows to 1.
  Tween::Between(kConnectorHeadStart, 1.0, kConnectorSeconds, setFill).Start(*this);
}

double RewardChain::GetAngle(double x1, double y1, double x2, double y2) const {
  return qRadiansToDegrees(std::atan2(y2 - y1, x2 - x1));
}

QPointF RewardChain::GetMidPOint(double x1, double y1, double x2, double y2) const {
  return {(x1 + x2) / 2, (y1 + y2) / 2};
}

void RewardChain::SetRewardedAdBtns(std::span<const FreeReward> rewards) {
  RewardedVideoAdBtns.DestroyAll();
  for (const FreeReward& reward : rewards) {
    // The free reward is number 0.
    const int number = RewardedVideoAdBtns.Count() + 1;
    auto& button = Add<RewardedVideoAdBtn>();
    button.setObjectName(QString("AdReward_%1").arg(number));
    button.SetValues(number, CurrencyOf(reward), reward.reward_value, reward.ad_free);
    RewardedVideoAdBtns.Append(button);
  }
}

void RewardChain::UnlockNextAdReward(int next, bool afterClaiming) {
  const int count = RewardedVideoAdBtns.Count();
  for (int index = 0; index < count; ++index) {
    RewardedVideoAdBtns[index].LockUnlockRewards(index != next);
    RewardedVideoAdBtns[index].CollectedReward(index < next);
  }
  // Starts at the present count, so existing connectors are not made or animated again. With 4
  // buttons and `next` at 2, connectors 0 and 1 are wanted; there are never more than 3, as
  // nothing follows the last button.
  for (int from = Connectors.Count(); from < std::min(next, count - 1); ++from) {
    ChainConnector& connector = Connectors.Append(Add<ChainConnector>());
    const bool justTaken = afterClaiming && from == next - 1;
    connector.StartTask(connector.FillAfter(justTaken ? 0 : kConnectorDelaySeconds));
  }
  ScrollTo(std::min(next, count));
}

void RewardChain::ScrollTo(int next) {
  const auto offsetOfRow = [](int row) {
    return (CellHeight() + Gap()) * row - (CellHeight() + TopPadding()) / 2;
  };
  const double offset = next < 2 ? 0 : offsetOfRow(next / 2);
  // A row's offset is 140 * row - 64. With 9 buttons the total is 356, so `next` at 2 gives 1 - 76
  // / 356, about 0.79, and 6 gives 0. With 3 or 4 buttons the total is -64 and the clamp holds the
  // grid at the top.
  const double total = offsetOfRow((RewardedVideoAdBtns.Count() - 3) / 2);
  const double target = std::clamp(1 - offset / total, 0.0, 1.0);
  const auto scroll = [this](double position) { SetScrollPosition(position); };
  _scrolling.Stop();
  _scrolling = Tween::Between(ScrollPosition(), target, kScrollSeconds, scroll).Start(*this);
}

}  // namespace hearts

/*
 * Fills one calendar tile from a day's data and passes taps on. SetData stores the day and the
 * callback, then sets the marks, title, amount and pictures; a tap hands the stored day to that
 * callback. The collect indicator is switched on separately, by whoever fills the list.
 */
#include "rewards/daily/daily_reward_item_view.h"

#include "economy/reward_views/reward_amount.h"
#include "foundation/images/images.h"
#include "foundation/text/date_and_time_helper.h"

namespace hearts {

DailyRewardItemView::DailyRewardItemView() {
  OnClick.Listen(*this, [this] {
    // Copies, as a claim gives the tile new data.
    if (const Selected selected = _onClickAction) selected(DailyRewardsData(_data));
  });
}

void DailyRewardItemView::SetData(const DailyRewardsData& day, Selected onClick,
                                  std::optional<QDateTime> start) {
  _data = day;
  _onClickAction = std::move(onClick);
  ChangeCollectStatus(day.collectStatus());
  if (start) {
    // Day 1 falls on the start itself: with a start of 10 May, day 3 reads 12 May.
    const QDateTime date = start->addDays(qint64{day.day} - 1);
    DayText.SetTextWithCurrentLanguage(DateAndTimeHelper::ToFormat(date, "d MMM"));
  } else {
    DayText.SetLocalizedText("Day xx", day.day);
  }

  // A day without reward lines shows a default line, since front() needs a non-empty list.
  const RewardData line = day.rewards.empty() ? RewardData() : day.rewards.front();
  SetAmount(line.amount);
  ImgCurrencyIcon.SetSource(Images::GetImage(line.itemIdentifier));
  const Sprite picture = day.image ? Images::GetImage(day.image->identifier) : Sprite();
  // Without a picture of its own, the day shows the icon of its first line.
  ItemImage.SetSource(picture.isEmpty() ? ImgCurrencyIcon.Source() : picture);
}

void DailyRewardItemView::ChangeCollectStatus(CollectStatus status) {
  LockedMark.SetActive(status == CollectStatus::cantCollect);
  CollectedMark.SetActive(status == CollectStatus::collected);
  CanCollectMark.SetActive(status == CollectStatus::canCollect);
  MissedMark.SetActive(status == CollectStatus::missedToCollect);
  // Each status change hides the indicator, so ShowCollectIndicator has to come after SetData.
  CollectIndicator.SetActive(false);
}

void DailyRewardItemView::SetAmount(std::int64_t amount) {
  AmountText.SetText(RewardAmountText(amount));
}

void DailyRewardItemView::ShowCollectIndicator(bool missedToCollect) {
  CollectIndicatorText.SetLocalizedText(missedToCollect ? "Catch up" : "Collect");
  CollectIndicator.SetActive(true);
}

}  // namespace hearts

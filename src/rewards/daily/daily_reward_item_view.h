// One day of the calendar, as a tile to tap. Its view is `DayTile`.
#pragma once

#include <QDateTime>

#include "foundation/remote_config/records/reward_records.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class DailyRewardItemView : public Button {
  Q_OBJECT

 public:
  using Selected = std::function<void(const DailyRewardsData&)>;

  DailyRewardItemView();

  HEARTS_PART(LocText, DayText)
  HEARTS_PART(Label, AmountText)
  HEARTS_PART(Picture, ItemImage)
  HEARTS_PART(Picture, ImgCurrencyIcon)
  // At most one of these four shows; a day that is lost has none.
  HEARTS_HIDDEN_PART(Element, LockedMark)
  HEARTS_HIDDEN_PART(Element, CollectedMark)
  HEARTS_HIDDEN_PART(Element, CanCollectMark)
  HEARTS_HIDDEN_PART(Element, MissedMark)
  HEARTS_HIDDEN_PART(Element, CollectIndicator)
  HEARTS_PART(LocText, CollectIndicatorText)

  // With the start of the cycle the tile shows its date instead of its number.
  void SetData(const DailyRewardsData& day, Selected onClick, std::optional<QDateTime> start);
  void ChangeCollectStatus(CollectStatus status);
  void SetAmount(std::int64_t amount);
  void ShowCollectIndicator(bool missedToCollect);

 private:
  DailyRewardsData _data;
  Selected _onClickAction;
};

}  // namespace hearts

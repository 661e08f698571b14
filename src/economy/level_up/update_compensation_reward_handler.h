// The one-time panel that pays, all at once, for levels reached before level-ups had rewards.
#pragma once

#include "economy/rewards/rewards_data_as_per_level.h"
#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class UpdateCompensationRewardHandler : public PanelWithDotWeen {
  Q_OBJECT

 public:
  HEARTS_PART(LocText, TxtMsg)
  HEARTS_PART(Element, CoinItem)
  HEARTS_PART(Element, ImgCoins)
  HEARTS_PART(Label, TxtCoinValue)
  HEARTS_PART(Element, GemItem)
  HEARTS_PART(Element, ImgGems)
  HEARTS_PART(Label, TxtGemValue)
  HEARTS_PART(Button, BtnCollect)

  void SetValues(std::int64_t level, std::int64_t coins, std::int64_t gems);

 protected:
  void OnStarted() override;

 private:
  void BtnCollectClicked();

  CoinsAndGems _owed;
};

}  // namespace hearts

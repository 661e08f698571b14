// What the reward panel shows: one reward or a row of them, the Collect button and the multiplier
// offer. `RewardCollectingScript` decides what goes on it and does the granting.
#pragma once

#include "economy/collection/reward_multiplier_with_ad.h"
#include "economy/reward_views/reward_item_view.h"
#include "economy/wallet/currency_names.h"
#include "foundation/remote_config/records/reward_records.h"
#include "platform/scene/object_list.h"
#include "ui/panels/panel_with_dot_ween.h"
#include "ui/widgets/button_advance.h"

namespace hearts {

// How a reward is put before the player.
struct RewardPresentation {
  // Collects at once instead of waiting for the player.
  bool autoCollect = false;
  Sprite titleSprite;
  // A key, or a text that is already translated.
  QString message;
  // 1, or 0 and less, makes no offer.
  float rewardMultiplierWithAd = 1;
  // The source suffix of the offer's analytics events.
  QString analyticsMsg;
};

class RewardPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  RewardPanel();

  HEARTS_PART(LocText, Heading)
  HEARTS_HIDDEN_PART(Picture, TitleImage)
  HEARTS_HIDDEN_PART(LocText, RewardMessageText)
  HEARTS_PART(Element, _singleRewardShowingContianer)
  HEARTS_PART(Picture, RewardItemImage)
  HEARTS_PART(Label, _rewardValueText)
  HEARTS_HIDDEN_PART(Element, _multipleRewardShowingContainer)
  HEARTS_EXPOSE(Rows)
  ObjectList<RewardItemView> Rows;

  HEARTS_HIDDEN_PART(ButtonAdvance, RewardCollect)
  HEARTS_PART(LocText, _rewardCollectButtonDefaultText, "Collect")
  HEARTS_HIDDEN_PART(LocText, _rewardCollectButtonForMultipleChoicesText)
  HEARTS_HIDDEN_PART(RewardMultiplierWithAd, BtnRewardMultiplierWithAd)
  // Flies from the offer to the amount. Its offset is its centre on the canvas.
  HEARTS_HIDDEN_PART(Label, _rewardMultiplierText)

  void ShowReward(std::int64_t amount, ECurrency currency, const Sprite& image,
                  const RewardPresentation& presentation);
  void ShowRewards(const std::vector<RewardData>& rewards, const RewardPresentation& presentation);
  // Does nothing unless the presentation makes an offer.
  void OfferMultiplier(std::int64_t amount, ECurrency currency,
                       const RewardPresentation& presentation);
  // The reward is on its way: nothing is left to press.
  void WithdrawButtons();
  void FadeRows();

  // The flying label shows the amount that was added instead of the new total.
  bool ShowExtraAddedValue = false;
  // The new amount of the one reward on show.
  Event<std::int64_t> OnMultiplied;

 private:
  void Present(const RewardPresentation& presentation, bool single);
  void SetCollectButtonText(std::int64_t amount, bool multiplyOfferGiven);
  void HandleRewardMultiplier(std::int64_t existingValue, std::int64_t totalValue);
  Task ShowMultipliedRewardValue(std::int64_t existingValue, std::int64_t totalValue);
  Label& AmountLabel();

  Handle _rewardMultiplierSequence;
};

}  // namespace hearts

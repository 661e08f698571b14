/*
 * Offers a compensation of coins and gems and records it as owed as soon as its values are set.
 * SetValues must come before the click, which sends each amount flying; the flights are given the
 * function that credits what is owed, and their completion hides the panel.
 */
#include "economy/level_up/update_compensation_reward_handler.h"

#include "economy/collection/reward_collecting_script.h"
#include "economy/level_up/owed_level_rewards.h"
#include "economy/reward_views/reward_amount.h"

namespace hearts {

void UpdateCompensationRewardHandler::SetValues(std::int64_t level, std::int64_t coins,
                                                std::int64_t gems) {
  _owed = {coins, gems};
  // Owed from the moment it is offered, which is only once: a kill before Collect loses nothing.
  OwedLevelRewards::Add(ECurrency::coin, coins);
  OwedLevelRewards::Add(ECurrency::gem, gems);
  TxtMsg.SetLocalizedText("Thank you for playing our game and reaching level xx", level);
  TxtCoinValue.SetText(RewardAmountText(coins));
  TxtGemValue.SetText(RewardAmountText(gems));
  CoinItem.SetActive(coins > 0);
  GemItem.SetActive(gems > 0);
}

void UpdateCompensationRewardHandler::OnStarted() {
  BtnCollect.OnClick.Listen(*this, [this] { BtnCollectClicked(); });
}

void UpdateCompensationRewardHandler::BtnCollectClicked() {
  auto* collector = RewardCollectingScript::GetInstance();
  // Returns with _owed untouched, so a later click can still collect.
  if (!collector) return;
  // Emptied by the first click: a second one finds 0 and 0, starts no flight and only closes the
  // panel.
  const auto [coins, gems] = std::exchange(_owed, {});
  const Completion close(*this, [this] { SetActive(false); });
  if (coins > 0) {
    collector->CollectCurrency(coins, ECurrency::coin,
                               {.startingPoint = &ImgCoins,
                                .onComplete = close,
                                .creditPortion = OwedLevelRewards::CreditOf(ECurrency::coin)});
  }
  if (gems > 0) {
    collector->CollectCurrency(gems, ECurrency::gem,
                               {.startingPoint = &ImgGems,
                                .onComplete = close,
                                .creditPortion = OwedLevelRewards::CreditOf(ECurrency::gem)});
  }
  // With nothing to fly, no flight would ever close the panel.
  if (coins <= 0 && gems <= 0) close();
}

}  // namespace hearts

/*
 * Builds the title and picture of a coin or gem reward from its identifier and amount, and fills
 * in reward lines that lack an item.
 */
#include "economy/rewards/rewards.h"

#include "economy/wallet/currency_names.h"
#include "ui/localization/localization_manager.h"

namespace hearts {

std::optional<ItemData> Rewards::GetItemDataOfIdentifier(const QString& identifier,
                                                         std::int64_t value) {
  const ECurrency currency = CurrencyNames::Parse(identifier).value_or(ECurrency::none);
  // "none" is itself a name that parses, so this test covers it as well as unknown names.
  if (currency == ECurrency::none) return std::nullopt;
  return ItemData{.title = currency == ECurrency::coin ? TextKey("Coin") : TextKey("Gem"),
                  .identifier = identifier,
                  .image = ImageData{CurrencyNames::GetCurrencyImageName(value, currency)}};
}

void Rewards::CompleteItems(std::vector<RewardData>& rewards) {
  for (RewardData& reward : rewards) {
    // An item with an empty identifier counts as lacking. It is replaced, or cleared when the
    // line's own identifier names no coin or gem.
    if (reward.item && !reward.item->identifier.isEmpty()) continue;
    reward.item = GetItemDataOfIdentifier(reward.itemIdentifier, reward.amount);
  }
}

}  // namespace hearts

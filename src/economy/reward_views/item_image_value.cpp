/*
 * Fills two small reward views. One shows a given sprite with its amount and can be faded; the
 * other works out the currency icon from the reward's item and hides the icon when there is none.
 */
#include "economy/reward_views/item_image_value.h"

#include "economy/reward_views/reward_amount.h"
#include "economy/wallet/currency_names.h"
#include "foundation/images/images.h"
#include "foundation/scenes/orvek_util.h"

namespace hearts {

void ItemImageValue::SetData(const Sprite& sprite, std::int64_t value,
                             bool showValueInShortFormat) {
  _image.SetSource(sprite);
  _valueText.SetText(showValueInShortFormat ? OrvekUtil::FormatNumberToMillion(value)
                                            : QString::number(value));
  ShowValue(true);
}

void ItemImageValue::Fade(double opacity, double seconds) {
  // A fade still under way would go on overwriting the opacity set below.
  _fade.Stop();
  if (seconds > 0) {
    _fade = FadeTo(opacity, seconds).Start(WhileEnabled());
  } else {
    SetOpacity(opacity);
  }
}

void ItemNameAndImageUpdater::SetData(const RewardData& data) {
  SetText(RewardAmountText(data.amount));
  // Without an item or its image the line shows the amount alone, as an empty sprite switches the
  // icon off.
  if (!data.item || !data.item->image) return SetIconImage({});
  const ECurrency currency = CurrencyNames::GetCurrencyType(data.item->identifier);
  // Passes 1 and not the reward's amount, so the icon is the same for large and small rewards.
  SetIconImage(Images::GetImage(CurrencyNames::GetCurrencyImageName(1, currency)));
}

void ItemNameAndImageUpdater::SetIconImage(const Sprite& sprite) {
  EnableIconImage(!sprite.isEmpty());
  IconImage.SetSource(sprite);
}

}  // namespace hearts

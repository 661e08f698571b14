/*
 * Chooses a reward's name, picture, medallion and colour from its identifier, then leaves the
 * drawing to the inherited `SetValues`.
 */
#include "economy/reward_views/reward_item_view.h"

#include "economy/wallet/currency_names.h"
#include "foundation/images/images.h"

namespace hearts {
namespace {

constexpr QColor kCoinColor(237, 187, 0);
constexpr QColor kGemColor(232, 121, 249);
constexpr QColor kExperienceColor(111, 208, 255);

}  // namespace

void RewardItemView::SetValues(const QString& currencyIdentifier, std::int64_t quantity) {
  // One colour serves both the amount and the sparks. The four-argument `SetValues` is the
  // inherited one, so this does not call itself.
  const auto dress = [&](const QString& name, const char* picture, const char* medallion,
                         const QColor& color) {
    ImgContainer.SetSource(QString("Images/medallions/") + medallion);
    rewardAmountText.SetColor(color);
    SetValues(name, Images::GetImage(picture), color, quantity);
  };
  // The order decides mixed identifiers: one that contains both "coin" and "gem" counts as coins.
  // Experience must match "xp" exactly, so "XP" goes to the last branch.
  if (currencyIdentifier.contains("coin", Qt::CaseInsensitive)) {
    dress(TextKey("Coins"), CurrencyNames::coin_big_heap, "coin", kCoinColor);
  } else if (currencyIdentifier.contains("gem", Qt::CaseInsensitive)) {
    dress(TextKey("Gems"), CurrencyNames::gem_small_heap, "gem", kGemColor);
  } else if (currencyIdentifier == "xp") {
    dress(TextKey("XP"), "xp", "xp", kExperienceColor);
  } else {
    // An unknown identifier gets no picture, and its sparks are fully transparent.
    SetValues(TextKey("Coins"), {}, QColor(0, 0, 0, 0), quantity);
  }
}

}  // namespace hearts

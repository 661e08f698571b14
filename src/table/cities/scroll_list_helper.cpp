/*
 * Manages the row of table cards and picks the best one for the player's level and coins.
 * `GetPlayableUnlockedIndex` makes that choice, and the jump methods glide to it at a speed that
 * depends on how far the player had reached. Cards are added and removed only at the end, so the
 * indices of the others stay valid.
 */
#include "table/cities/scroll_list_helper.h"

#include <algorithm>
#include <array>

#include "economy/profile/profile.h"

namespace hearts {
namespace {

constexpr double kCardSize = 208;
constexpr double kSnapSpeed = 28;
constexpr double kSpeedPerCard = 0.5;
constexpr double kMaxSpeedMultiplier = 6;

constexpr std::array kTestColors{Qt::cyan,  Qt::black,   Qt::blue, Qt::gray,  Qt::gray,
                                 Qt::green, Qt::magenta, Qt::red,  Qt::white, Qt::yellow};

}  // namespace

ScrollListHelper::ScrollListHelper() : ScrollSnapRect(kCardSize) { SnapSpeed = kSnapSpeed; }

BetPlaceDetails& ScrollListHelper::AddItemToScrollView() {
  auto& card = Add<BetPlaceDetails>();
  // Named before it is appended, so the first card is `City_0`.
  card.setObjectName("City_" + QString::number(Cards.Count()));
  Cards.Append(card);
  return card;
}

void ScrollListHelper::ScrollTo(int index, bool directlyPosition) {
  if (directlyPosition) {
    DirectJumpTo(index);
  } else {
    JumpTo(index);
  }
}

int ScrollListHelper::GetPlayableUnlockedIndex(std::int64_t userCoins) const {
  const std::int64_t playerLevel = Profile::GetPlayerTotalStats(EPlayerStats::level);
  int best = 0;
  int bestLevel = 0;
  for (int index = 0; index < Cards.Count(); ++index) {
    const BetPlaceDetails& card = Item(index);
    // A strictly higher level is needed to replace the best, so the first of equals stays. With
    // levels 0, 1, 5, 5 and 10 and a player at level 7, the result is index 2.
    if (card.Level() <= bestLevel || card.Level() > playerLevel) continue;
    // Negative coins, as in `kAnyCoins`, switch the fee check off.
    if (userCoins >= 0 && card.EntryFee() > userCoins) continue;
    best = index;
    bestLevel = card.Level();
  }
  return best;
}

void ScrollListHelper::JumpToUnlockedIndex(double scrollSpeedMultiplier) {
  SetInitialPositionForFirstLoad(GetPlayableUnlockedIndex(kAnyCoins),
                                 std::clamp(scrollSpeedMultiplier, 1.0, kMaxSpeedMultiplier));
}

void ScrollListHelper::JumpToPlayableUnlockedIndex(int selectedIndex, std::int64_t userCoins) {
  const int target = GetPlayableUnlockedIndex(userCoins);
  // From card 9 to card 3 the factor is 6 * 0.5 = 3. A target at or beyond the selected card, or a
  // selection of -1, gives the lowest factor, 1.
  SetInitialPositionForFirstLoad(
      target, std::clamp((selectedIndex - target) * kSpeedPerCard, 1.0, kMaxSpeedMultiplier));
}

void ScrollListHelper::AddNewItem() {
  BetPlaceDetails& card = AddItemToScrollView();
  card.SetData({}, /*cityIsUnlocked=*/true);
  card.SetColor(kTestColors.at(_index % kTestColors.size()));
  // `_index` is not lowered by `RemoveItem`, so a name is not given twice, while the colours start
  // over after ten cards.
  card.setObjectName("NewItem" + QString::number(_index++));
  Reload(/*resize=*/false, /*jumpIndex=*/-1, /*smoothScroll=*/false);
}

void ScrollListHelper::RemoveItem() {
  // `DestroyLastItem` takes the card at count - 1 and so needs a list that is not empty.
  if (Cards.IsEmpty()) return;
  DestroyLastItem();
  Reload(/*resize=*/false, /*jumpIndex=*/-1, /*smoothScroll=*/false);
}

}  // namespace hearts

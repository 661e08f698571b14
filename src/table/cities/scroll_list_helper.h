// The snapping list of table cards, which knows the best table that the player can play.
#pragma once

#include "table/cities/bet_place_details.h"
#include "ui/lists/scroll_snap_rect.h"

namespace hearts {

class ScrollListHelper : public ScrollSnapRect {
  Q_OBJECT

 public:
  static constexpr int kAnyCoins = -1;

  ScrollListHelper();

  // Appends a blank card, or destroys the last one. The new row is laid out by the next move.
  BetPlaceDetails& AddItemToScrollView();
  void DestroyLastItem() { Cards[Cards.Count() - 1].Destroy(); }
  BetPlaceDetails& Item(int index) const { return static_cast<BetPlaceDetails&>(Cards[index]); }

  void ScrollTo(int index, bool directlyPosition);
  // The first card of the highest level that the player has reached and the coins cover; else 0.
  int GetPlayableUnlockedIndex(std::int64_t userCoins) const;
  void ScrollToUnlockedItem() { JumpTo(GetPlayableUnlockedIndex(kAnyCoins)); }
  void JumpToUnlockedIndex(double scrollSpeedMultiplier);
  // The further that card is from `selectedIndex`, the faster the glide.
  void JumpToPlayableUnlockedIndex(int selectedIndex, std::int64_t userCoins);

  // For trying the list out with plain coloured cards.
  void AddNewItem();
  void RemoveItem();

 private:
  int _index = 0;
};

}  // namespace hearts

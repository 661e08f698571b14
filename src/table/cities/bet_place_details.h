// One card of the table list: a table's looks, its fees and its lock. Its view is `CityCardView`.
#pragma once

#include "foundation/content/city_data.h"
#include "ui/localization/loc_text.h"

namespace hearts {

// What the remote record says of one table.
struct TableTerms {
  // The stake of a game there.
  int entryUnitFee = 0;
  int level = 0;
  int gemsPerGame = 0;
  bool feeIsCalculatedPerPoint = false;
};

class BetPlaceDetails : public Button {
  Q_OBJECT

 public:
  // The coins that a player must hold to enter.
  static int GetMinCoins(int entryUnitFee, bool calculatePerPoint);

  HEARTS_PART(Picture, Skyline)
  HEARTS_PART(LocText, CityName)
  // Behind the skyline; invalid leaves it to the view.
  HEARTS_PROPERTY(QColor, color, Color)

  HEARTS_PART(Element, EntryFeePanel)
  HEARTS_PART(Label, TxtPrize)
  HEARTS_PART(Element, CoinTextSection)
  HEARTS_PART(Label, TxtEntryCoins)
  HEARTS_PART(Element, CoinPerPointSection)
  HEARTS_PART(Label, TxtCoinsPerPoint)
  HEARTS_PART(Element, GemsTextSection)
  HEARTS_PART(Label, TxtGemsPerGame)

  HEARTS_PART(Element, PanelLocked)
  HEARTS_PART(Picture, Padlock)
  HEARTS_PART(Element, LockedLabelBackImg)
  HEARTS_PART(Label, TxtLevel)
  HEARTS_HIDDEN_PART(Element, UnlockBurst)

  void SetCity(const CityData& city);
  void SetData(const TableTerms& terms, bool cityIsUnlocked);
  void UpdateLockState(bool cityIsUnlocked);
  // Counts the table as a new location, and breaks its lock open.
  void UnlockWithAnimation();

  int Stake() const { return _terms.entryUnitFee; }
  int EntryFee() const { return GetMinCoins(Stake(), _terms.feeIsCalculatedPerPoint); }
  int GemsPerGame() const { return _terms.gemsPerGame; }
  int Level() const { return _terms.level; }

 private:
  void ShowFees(bool show);
  Task BreakTheLock();

  TableTerms _terms;
};

}  // namespace hearts

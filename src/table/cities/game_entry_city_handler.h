// The main menu's list of tables: fills the cards, decides what a tap on one does, and enters the
// game. Its view is `CityListView`.
#pragma once

#include "foundation/remote_config/records/menu_records.h"
#include "table/cities/scroll_list_helper.h"

namespace hearts {

class GameEntryCityHandler : public Component {
  Q_OBJECT

 public:
  explicit GameEntryCityHandler(bool useCurrencyPerPoint = false)
      : UseCurrencyPerPoint(useCurrencyPerPoint) {}

  HEARTS_PART(ScrollListHelper, CitiesEntryScrollView)
  // Takes every touch while tables are being unlocked.
  HEARTS_HIDDEN_PART(Element, _clickBlockPanel)

  // Lists the packaged tables.
  void LoadDefaultItems();
  // Lists the downloaded tables instead: once, and only during the scene's first second.
  void OnCitiesObtained(const std::optional<CityList>& cities);

  void ItemClicked(const BetPlaceDetails& card);
  // When the coins do not cover the fee, it also offers an advertisement for more.
  bool LowInCurrency(int entryFee);

  // Opens, one after the other, the tables whose level was reached since the last game was entered.
  void UnlockCitiesInTurn();
  // For when the welcome coins have landed: moves on to the best table a second later.
  void SnapToTheItem();

  static void ResumeLastGame();
  static void DeleteTheLastGame();

  const GameLocationsData& GetGameLocationData() const { return _gameLocationData; }
  void ShowClickBlockPanel(bool show) { _clickBlockPanel.SetActive(show); }

  // The fees are the record's coins per point, not its entry fees.
  const bool UseCurrencyPerPoint;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void RemoteDataFetched();
  std::vector<TableTerms> AllTerms() const;
  void ListCards(CityList cities);
  // The last card that the level and the coins allow, or else the free table.
  int LastReachedIndex(std::int64_t coins = std::numeric_limits<std::int64_t>::max()) const;
  // -1 when no card has that fee.
  int FirstIndexWithFee(int entryFee) const;
  void ScrollToLastReached();

  void TellLevelNeeded(int level);
  static void EnterNewGame(const BetPlaceDetails& card);
  Task Unlock(std::vector<int> indices);

  GameLocationsData _gameLocationData;
  // Cards above this level show locked.
  std::int64_t _lastLevelOnThisScene = 1;
  bool _canShowCitiesAfterDownload = false;
  Handle _unlocking;
};

}  // namespace hearts

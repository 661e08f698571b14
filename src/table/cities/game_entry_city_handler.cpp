/*
 * Builds the menu's table list by pairing cities with terms from the remote record, and takes the
 * player from a tapped card into a game. Packaged cities are listed on creation; a download may
 * replace them shortly after the start. Two levels matter throughout: the player's current one
 * decides what can be entered, while `_lastLevelOnThisScene` decides which cards show locked.
 * `UnlockCitiesInTurn` opens the tables between the two and then moves the second up.
 */
#include "table/cities/game_entry_city_handler.h"

#include <algorithm>

#include "ads/manager/ads_controller.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/content/addressable_downloader.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/text/number_formatter.h"
#include "platform/storage/preferences.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

constexpr double kDownloadWindowSeconds = 1;
constexpr double kSnapAfterWelcomeSeconds = 1;
constexpr double kFirstUnlockSeconds = 0.5;
constexpr double kUnlockStepSeconds = 1.3;
constexpr double kLevelsPerSpeedStep = 6;
constexpr int kCoinsWithoutAdRules = 10;

std::int64_t PlayerLevel() { return Profile::GetPlayerTotalStats(EPlayerStats::level); }

std::int64_t ShownCoins() {
  return Currency::GetCurrencyValue(ECurrency::coin, /*valueToDisplay=*/true);
}

bool CameFromSplash() {
  return OrvekConstants::LastScene() == OrvekConstants::SceneNames::SPLASH_SCENE;
}

QString InMessage(std::int64_t number) { return NumberFormatter::AddCommaOrFormat(number, 9999); }

// Text that cannot be parsed gives an empty list, to which `ListCards` still adds its own first
// table.
CityList PackagedCities() {
  const QString text = Assets::Text("content/cities.json").value_or(QString());
  return Json::Parse<CitiesListScriptableObject>(text)
      .value_or(CitiesListScriptableObject{})
      .CitList;
}

}  // namespace

void GameEntryCityHandler::OnCreated() {
  _lastLevelOnThisScene = OrvekConstants::LastLevel();
  // Levels from before there were level-ups get no ceremony.
  if (!OrvekConstants::LevelUpRewardsCompensated()) {
    // With a last level of 3 and a current level of 12, the baseline becomes 12, so the cards up
    // to 12 are open from the start and `UnlockCitiesInTurn` finds nothing to do.
    _lastLevelOnThisScene = std::max(_lastLevelOnThisScene, PlayerLevel());
  }
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, [this] { RemoteDataFetched(); });
  // Called directly as well, to take what the configuration holds already. It must come before
  // `LoadDefaultItems`, whose cards take their terms from this record.
  RemoteDataFetched();
  LoadDefaultItems();
}

void GameEntryCityHandler::OnStarted() {
  // The window is opened and the listener added before the download is requested, so a list that
  // arrives at once is accepted too.
  _canShowCitiesAfterDownload = true;
  CallAfter(
      kDownloadWindowSeconds, [this] { _canShowCitiesAfterDownload = false; }, Timebase::real);
  AddressableDownloader::OnCitiesEntryPrefabDownloaded().Listen(
      *this, [this](const auto& cities) { OnCitiesObtained(cities); });
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->DownloadCities();
}

void GameEntryCityHandler::OnDestroyed() {
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->ReleaseCityFromMemory();
}

void GameEntryCityHandler::RemoteDataFetched() {
  // Without a remote value, the record held so far is kept.
  _gameLocationData =
      RemoteConfigHelper::Values().GameLocationsDataRemote.value_or(_gameLocationData);
}

void GameEntryCityHandler::LoadDefaultItems() {
  ListCards(PackagedCities());
  ScrollToLastReached();
}

void GameEntryCityHandler::OnCitiesObtained(const std::optional<CityList>& cities) {
  // The exchange comes last, so a failed or empty download does not use up the window; the first
  // usable list closes it.
  if (!cities || cities->empty() || !std::exchange(_canShowCitiesAfterDownload, false)) return;
  ListCards(*cities);

  const bool scrollAsPerLevel = CameFromSplash() ? _gameLocationData.scrollAsPerLevelOnFirstLoad
                                                 : _gameLocationData.scrollAsPerLevelOnReturnToMain;
  // By level, coins play no part. Otherwise the further of two cards is taken: with the best
  // affordable one at 4 and the last tapped at 6, the list goes to 6.
  const int jumpIndex =
      scrollAsPerLevel ? LastReachedIndex()
                       : std::max(LastReachedIndex(ShownCoins()), OrvekConstants::LastCityIndex());
  CitiesEntryScrollView.Reload(/*resize=*/true, jumpIndex, /*smoothScroll=*/CameFromSplash());
}

// The free table first, then as many as every list of the record has an entry for.
std::vector<TableTerms> GameEntryCityHandler::AllTerms() const {
  const GameLocationsData& data = _gameLocationData;
  const std::vector<int>& fees = UseCurrencyPerPoint ? data.coinsPerPoint : data.entryFeeList;
  // The shortest list sets the count: 8 fees, 7 levels and 8 gem entries give 7 tables, plus the
  // free one. This keeps the indexing below in range.
  const std::size_t count =
      std::min({fees.size(), data.minLevelForCity.size(), data.gemsPerGame.size()});
  std::vector<TableTerms> terms(1);
  for (std::size_t index = 0; index < count; ++index) {
    // A stake below 0 would pay the loser.
    terms.push_back({std::max(fees[index], 0), data.minLevelForCity[index],
                     std::max(data.gemsPerGame[index], 0), UseCurrencyPerPoint});
  }
  return terms;
}

// Cards that are already listed are filled again, so that their views are made only once.
void GameEntryCityHandler::ListCards(CityList cities) {
  // Matches the free table at the head of `AllTerms`, so that one index fits both lists.
  cities.insert(cities.begin(), {TextKey("Parlour"), "Images/cities/0"});
  const std::vector<TableTerms> terms = AllTerms();
  const int count = static_cast<int>(std::min(cities.size(), terms.size()));

  ScrollListHelper& list = CitiesEntryScrollView;
  while (list.Cards.Count() > count) list.DestroyLastItem();
  while (list.Cards.Count() < count) {
    BetPlaceDetails& card = list.AddItemToScrollView();
    // Attached only when a card is made; doing it in the filling loop would make one tap count
    // several times after a second listing.
    card.OnClick.Listen(*this, [this, &card] { ItemClicked(card); });
  }
  for (int index = 0; index < count; ++index) {
    list.Item(index).SetCity(cities[index]);
    // Compared with the baseline, not the current level, so a table just reached stays locked
    // until `Unlock` opens it.
    list.Item(index).SetData(terms[index], _lastLevelOnThisScene >= terms[index].level);
  }
}

int GameEntryCityHandler::LastReachedIndex(std::int64_t coins) const {
  // Searches from the end and stops before 0, the fallback. With levels 0, 1, 5 and 10, a level 7
  // player with enough coins gets index 2.
  for (int index = CitiesEntryScrollView.Cards.Count() - 1; index > 0; --index) {
    const BetPlaceDetails& card = CitiesEntryScrollView.Item(index);
    if (card.Level() <= PlayerLevel() && card.EntryFee() <= coins) return index;
  }
  return 0;
}

int GameEntryCityHandler::FirstIndexWithFee(int entryFee) const {
  for (int index = 0; index < CitiesEntryScrollView.Cards.Count(); ++index) {
    if (CitiesEntryScrollView.Item(index).EntryFee() == entryFee) return index;
  }
  return -1;
}

void GameEntryCityHandler::ScrollToLastReached() {
  CitiesEntryScrollView.ScrollTo(LastReachedIndex(), /*directlyPosition=*/!CameFromSplash());
}

void GameEntryCityHandler::SnapToTheItem() {
  CallAfter(
      kSnapAfterWelcomeSeconds, [this] { ScrollToLastReached(); }, Timebase::real);
}

void GameEntryCityHandler::ItemClicked(const BetPlaceDetails& card) {
  const int index = FirstIndexWithFee(card.EntryFee());
  OrvekConstants::LastCityIndex() = index;
  // The tap ends here for a card that is not yet centred: neither level nor coins are checked,
  // though the index has been remembered.
  if (index >= 0 && CitiesEntryScrollView.NeedsScrollToCenter(CitiesEntryScrollView.Item(index))) {
    return;
  }
  // Level comes before coins, so a player short of both is told about the level and gets no
  // advertisement offer.
  if (PlayerLevel() < card.Level()) return TellLevelNeeded(card.Level());

  PrintLog::Log(QString("Item Clicked, EntryFee: %1").arg(card.EntryFee()));
  if (!LowInCurrency(card.EntryFee())) EnterNewGame(card);
}

void GameEntryCityHandler::TellLevelNeeded(int level) {
  InformativePanelMessage locked;
  locked.title = Tr("Unlock at Level xx", InMessage(level));
  locked.message = Tr("Play more games to reach level xx", InMessage(level));
  locked.image = "Images/icons/lock";
  locked.canCloseWithOverlayPanel = true;
  locked.DontShowNeutralBtn = false;
  // The distance is fixed when the message is built. With 18 levels to go the speed factor is 18 /
  // 6 = 3; the list keeps it between 1 and 6.
  locked.neutralAction = [this, levelsToGo = static_cast<double>(level - PlayerLevel())] {
    CitiesEntryScrollView.JumpToUnlockedIndex(levelsToGo / kLevelsPerSpeedStep);
  };
  ShowMessage(locked);
}

bool GameEntryCityHandler::LowInCurrency(int entryFee) {
  const std::int64_t coins = ShownCoins();
  // Coins equal to the fee are enough. A true result means the offer has been shown and the caller
  // must not enter the game.
  if (coins >= entryFee) return false;

  PrintLog::Log("Low currency");
  AdsController* ads = AdsController::GetInstance();
  if (ads) ads->CurrencyType = ECurrency::coin;
  const int coinsForAd = ads ? ads->GetAdRule().rewardAdGivecoins : kCoinsWithoutAdRules;

  AdConfirmativePanelMessage offer;
  offer.title = Tr("Low Currency");
  offer.message = Tr("Watch ad to get xx coins.", InMessage(coinsForAd));
  offer.image =
      Images::GetImage(CurrencyNames::GetCurrencyImageName(entryFee - coins, ECurrency::coin));
  offer.canCloseWithOverlayPanel = true;
  offer.AnalyticsLogMsg = "RWD_AD_ATMPT_FROM_CITY";
  offer.closeButtonAction = [this, entryFee] {
    // The coins are read again on closing, as the balance may have changed while the offer was
    // open.
    CitiesEntryScrollView.JumpToPlayableUnlockedIndex(FirstIndexWithFee(entryFee), ShownCoins());
  };
  ShowMessage(offer);
  return true;
}

void GameEntryCityHandler::EnterNewGame(const BetPlaceDetails& card) {
  // The stake is stored, not the coins needed to enter: 50 at 50 per point, although entering
  // takes 4000. Stake, gems and the cleared save must be in place before the scene is loaded,
  // since that call says nothing of the table.
  OrvekConstants::CoinsPerPoint() = card.Stake();
  DeleteTheLastGame();
  OrvekConstants::GemsPerGame() = card.GemsPerGame();
  // A level gained in the menu stays above the baseline until its rewards have been collected.
  if (PlayerLevel() <= OrvekConstants::LastLevel()) {
    OrvekConstants::SetLastXp(Profile::GetPlayerTotalStats(EPlayerStats::xp));
  }
  OrvekUtil::LoadGameScene(GameActionsEnum::game_start);
  ReportsLog::AnalyticsLog("CITY_ENTERED", "bet", card.Stake());
}

void GameEntryCityHandler::ResumeLastGame() { OrvekUtil::LoadGameScene(GameActionsEnum::none); }

void GameEntryCityHandler::DeleteTheLastGame() {
  Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, "");
}

void GameEntryCityHandler::UnlockCitiesInTurn() {
  // The baseline moves only at the end of `Unlock`, so a second run started meanwhile would open
  // the same tables again.
  if (_unlocking.IsRunning()) return;
  std::vector<int> newlyReached;
  for (int index = 0; index < CitiesEntryScrollView.Cards.Count(); ++index) {
    const int level = CitiesEntryScrollView.Item(index).Level();
    // With a baseline of 3 and a level of 6, tables of levels 4 to 6 qualify and one of level 3
    // does not.
    if (level > _lastLevelOnThisScene && level <= PlayerLevel()) newlyReached.push_back(index);
  }
  if (!newlyReached.empty()) _unlocking = StartTask(Unlock(newlyReached));
}

// The indices are taken by value because the task outlives the caller's vector. They must not be
// empty, as `front` is used.
Task GameEntryCityHandler::Unlock(std::vector<int> indices) {
  // Read once at the start: a level gained during the animation stays above the baseline and is
  // left for the next call.
  const std::int64_t reached = PlayerLevel();
  ScrollListHelper& list = CitiesEntryScrollView;
  list.ScrollTo(indices.front() - 1, /*directlyPosition=*/true);
  ShowClickBlockPanel(true);
  for (const int index : indices) {
    // The first table opens after 0.5 + 1.3 = 1.8 seconds, and each later one 1.3 + 1.3 = 2.6
    // seconds after the one before.
    co_await Seconds(index == indices.front() ? kFirstUnlockSeconds : kUnlockStepSeconds);
    list.ScrollTo(index, /*directlyPosition=*/false);
    co_await Seconds(kUnlockStepSeconds);
    // A shorter list may have been downloaded meanwhile.
    if (index < list.Cards.Count()) list.Item(index).UnlockWithAnimation();
  }
  _lastLevelOnThisScene = reached;
  ShowClickBlockPanel(false);
}

}  // namespace hearts

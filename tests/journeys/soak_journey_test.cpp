// A seeded stream of whatever a restless player, or the phone, might do: taps on anything shown,
// double taps, drags, the back key, time away, clock changes, every misbehaviour of advertising and
// kills at any moment. When it stops, the player must still get to the menu and finish a game, and
// the wallet must account for every coin.
//
// HEARTS_SOAK_SEEDS picks the seeds: "17" or "1-500". `scripts/soak` runs many, one process each.

#include <QRandomGenerator64>
#include <deque>
#include <iostream>

#include "economy/wallet/currency.h"
#include "journeys/soak_ledger.h"
#include "journeys/table_journey.h"
#include "platform/services/device.h"
#include "table/cities/bet_place_details.h"
#include "table/cities/game_entry_city_handler.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

constexpr int kStepsPerSeed = 80;
// Level 1 may play there, for a stake.
constexpr int kStakeTable = 1;
constexpr std::array kControlWords{"Btn", "Button", "City_", "Card_", "Collect", "Close", "Accept"};
// The last steps are shown with a failure.
constexpr std::size_t kStepsShown = 100;

std::vector<std::uint64_t> SoakSeeds() {
  const QString seeds = qEnvironmentVariable("HEARTS_SOAK_SEEDS", "1-2");
  const std::uint64_t first = seeds.section('-', 0, 0).toULongLong();
  const std::uint64_t last = seeds.contains('-') ? seeds.section('-', 1).toULongLong() : first;
  std::vector<std::uint64_t> all;
  for (std::uint64_t seed = first; seed <= last && seed != 0; ++seed) all.push_back(seed);
  // With no seed, the framework reports the soak as never run.
  if (all.empty()) std::cerr << "HEARTS_SOAK_SEEDS takes a seed or a range such as 1-500\n";
  return all;
}

class SoakJourney : public TableJourney, public testing::WithParamInterface<std::uint64_t> {
 protected:
  SoakJourney() : _random(GetParam()) { options.seed = GetParam(); }

  ~SoakJourney() override { _ledger.Stop(); }

  void Restart() {
    _ledger.Stop();
    Launch();
    _ledger.Follow();
  }

  // A player who said yes to leaving the app opens it again.
  void ReopenIfLeft() {
    if (WindowIsOpen()) return;
    Note("reopen after leaving");
    _ledger.Stop();
    Quit();
    Launch();
    _ledger.Follow();
  }

  // One step of noise, chosen by the seed.
  void Step() {
    const int roll = Below(100);
    if (roll < 42) {
      TapSomething(/*twice=*/false);
    } else if (roll < 48) {
      TapSomething(/*twice=*/true);
    } else if (roll < 60) {
      DragSomething();
    } else if (roll < 65) {
      const QPoint point(Below(DefaultSize().width()), Below(DefaultSize().height()));
      Note(QString("tap at %1,%2").arg(point.x()).arg(point.y()));
      TapAt(point);
    } else if (roll < 72) {
      Note("back");
      Back();
    } else if (roll < 84) {
      const double seconds = 0.1 * (1 + Below(50));
      Note(QString("wait %1").arg(seconds));
      Wait(seconds);
    } else if (roll < 88) {
      const double seconds = std::array{1, 20, 600, 4000, 90000}[Below(5)];
      Note(QString("away %1").arg(seconds));
      Away(seconds);
    } else if (roll < 91) {
      // Either way: a trip across time zones, or a player who winds the clock.
      const qint64 hours = Below(100) - 30;
      Note(QString("clock %1 h").arg(hours));
      clock.SetLocalNow(clock.LocalNow().addSecs(hours * 3600));
      Frame();
    } else if (roll < 98) {
      const auto mode = static_cast<AdsMode>(Below(6));
      Note(QString("ads %1").arg(static_cast<int>(mode)));
      SetAdsMode(mode);
    } else {
      Note("restart");
      Restart();
    }
    ReopenIfLeft();
    // A player is seldom quicker than this.
    Wait(0.1 * Below(8));
    _ledger.Look();
  }

  // Gets home from wherever the noise left the player, as a player would, and closes whatever
  // the menu shows.
  void GoToTheMenu() {
    Note("-- to the menu");
    int step = 0;
    Await("the menu", [&] {
      ReopenIfLeft();
      if (SceneName() == SceneNames::MAIN_SCENE && CanTap("_settingPanelBtn") &&
          !ScenePanelsManager::GetInstance()->IsPanelOpen()) {
        return true;
      }
      // Here the questions are whether to leave the app and whether to update it.
      if (SceneName() == SceneNames::MAIN_SCENE && CanTap("NegativeButton")) {
        Tap("NegativeButton");
        return false;
      }
      // The back key never closes a panel, so each has to be closed by its own button.
      for (const char* answer :
           {"ConsentAccept", "AcceptPrivacyPanelButton", "RewardCollect", "BtnCollect",
            "GotoHomeButton", "PositiveButton", "HomeButton", "BtnBack", "_closeButton",
            "ClosePanelBtn", "CloseLuckyWheelPanelBtn", "continueGameButton", "MenuButton"}) {
        if (CanTap(answer)) {
          Tap(answer);
          return false;
        }
      }
      // In the menu the back key would ask whether to leave, so it is only for what covers it.
      const bool backLeadsOn =
          SceneName() != SceneNames::MAIN_SCENE || Device::Get().OnBackKeyCaptured.HasListeners();
      if (++step % 2 == 0 && backLeadsOn) Back();
      return false;
    });
    Note("-- in the menu");
  }

  // For a stake when the coins allow it, so that the game is settled.
  void FinishAGame() {
    const bool forAStake = Currency::GetCurrencyValue(ECurrency::coin) >= StakeTableFee();
    Note(forAStake ? "-- a game for a stake" : "-- a free game");
    const int settled = _ledger.Totals().settlements;
    Journey::EnterTable(forAStake ? kStakeTable : 0);
    if (forAStake) TapWhenReady("BtnStart");
    PlayFast();
    PlayGame();
    Await("the results", [this] { return Sees("PlaceText"); });
    const int place = Engine().Seats.Human().Rank;
    TapWhenReady("GotoHomeButton");
    WaitForScene(SceneNames::MAIN_SCENE);
    _ledger.Look();
    const int expected = forAStake && place != 2 ? 1 : 0;
    EXPECT_EQ(_ledger.Totals().settlements - settled, expected) << "in place " << place;
  }

  static int StakeTableFee() {
    const auto& tables = *Run::Current().Scenes().Find<GameEntryCityHandler>();
    const GameLocationsData& data = tables.GetGameLocationData();
    const auto& fees = tables.UseCurrencyPerPoint ? data.coinsPerPoint : data.entryFeeList;
    return BetPlaceDetails::GetMinCoins(fees[kStakeTable - 1], tables.UseCurrencyPerPoint);
  }

  void Soak() {
    SetAdsMode(static_cast<AdsMode>(Below(6)));
    // From the first screen, from a menu with its greetings, or from the entry to a table.
    const int start = Below(2) == 0 ? 2 : Below(2);
    if (start == 0) {
      Launch();
    } else {
      StartToMenuPopUps();
    }
    _ledger.Follow();
    if (start == 2) {
      ClearPopUps();
      Journey::EnterTable(kStakeTable);
    }
    for (int step = 0; step < kStepsPerSeed && _ledger.faults.empty(); ++step) Step();
    if (!_ledger.faults.empty()) return;
    GoToTheMenu();
    // With the noise over, advertising behaves again.
    SetAdsMode(AdsMode::fill);
    FinishAGame();
    _ledger.CheckTotals();
  }

  int Below(int bound) { return static_cast<int>(_random.bounded(bound)); }

  void Note(const QString& what) {
    _steps.push_back(
        QString("%1 s, %2: %3").arg(clock.RealSeconds(), 0, 'f', 1).arg(SceneName(), what));
    if (_steps.size() > kStepsShown) _steps.pop_front();
  }

  QString Steps() const {
    QString text;
    for (const QString& step : _steps) text += "\n  " + step;
    return text;
  }

  QString Shown() const {
    QString text;
    for (const SeenItem& item : See()) {
      text +=
          QString("\n  %1 \"%2\"%3").arg(item.name, item.text, item.enabled ? "" : " (disabled)");
    }
    return text;
  }

  SoakLedger _ledger;

 private:
  // A target by its name, or else by its text.
  static QString TargetOf(const SeenItem& item) {
    return item.name.isEmpty() ? item.text : item.name;
  }

  std::optional<SeenItem> AnyEnabled(const std::function<bool(const SeenItem&)>& wanted) {
    std::vector<SeenItem> seen = See();
    std::erase_if(seen, [&](const SeenItem& item) { return !item.enabled || !wanted(item); });
    if (seen.empty()) return std::nullopt;
    return seen[Below(static_cast<int>(seen.size()))];
  }

  void TapSomething(bool twice) {
    // Most taps go to what looks like it wants one.
    const bool control = Below(3) > 0;
    auto item = AnyEnabled([control](const SeenItem& seen) {
      return !control || std::ranges::any_of(kControlWords, [&](const char* word) {
        return seen.name.contains(word);
      });
    });
    if (!item) item = AnyEnabled([](const SeenItem&) { return true; });
    if (!item) return;
    Note(QString(twice ? "double tap %1" : "tap %1").arg(TargetOf(*item)));
    if (!CanTap(TargetOf(*item))) return;
    Tap(TargetOf(*item));
    if (twice && CanTap(TargetOf(*item))) Tap(TargetOf(*item));
  }

  void DragSomething() {
    const bool card = Below(3) > 0;
    const auto item =
        AnyEnabled([card](const SeenItem& seen) { return !card || seen.name.startsWith("Card_"); });
    if (!item) return;
    const QPoint distance(Below(400) - 200, card ? -Below(400) : Below(600) - 300);
    Note(QString("drag %1 by %2,%3").arg(TargetOf(*item)).arg(distance.x()).arg(distance.y()));
    if (CanTap(TargetOf(*item))) Drag(TargetOf(*item), distance);
  }

  QRandomGenerator64 _random;
  std::deque<QString> _steps;
};

TEST_P(SoakJourney, NothingIsLostAndTheGameGoesOn) {
  SCOPED_TRACE(QString("seed %1, again with HEARTS_SOAK_SEEDS=%1 journeys_tests "
                       "--gtest_filter='Seeds/SoakJourney.*'")
                   .arg(GetParam())
                   .toStdString());
  try {
    Soak();
  } catch (const ScreenError& error) {
    ADD_FAILURE() << error.what();
  }
  for (const QString& fault : _ledger.faults) ADD_FAILURE() << fault.toStdString();
  if (HasFailure()) {
    std::cerr << _ledger.Summary().toStdString() << "\nThe last steps:" << Steps().toStdString()
              << "\nOn screen:" << Shown().toStdString() << std::endl;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakJourney, testing::ValuesIn(SoakSeeds()),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace hearts

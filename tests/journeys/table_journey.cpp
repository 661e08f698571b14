/*
 * Plays the game as a person would, by tapping and dragging on screen and waiting for the engine
 * to reach the phase that each step needs. The steps build on each other: PlayGame repeats
 * PlayRound, which keeps and passes the hand if that is still to do and then throws legal cards
 * until the round is over. A step that finds no table, no playable card or no thrown card ends the
 * journey with a ScreenError.
 */
#include "journeys/table_journey.h"

#include "ads/bundles/int_ad_reward_progress.h"
#include "ads/house/house_card.h"
#include "ads/manager/ads_controller.h"
#include "foundation/scenes/orvek_util.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

// Until the fade has lifted from a new scene, or the fan has come to rest.
constexpr double kSettleSeconds = 1.2;

}  // namespace

// Looks the table up on each call, because a restart or scene change replaces it. Don't keep the
// reference across either.
CardTable& TableJourney::Table() {
  auto* table = Run::Current().Scenes().Find<CardTable>();
  if (!table) throw ScreenError("There is no table");
  return *table;
}

Card& TableJourney::LegalCard() {
  // Asks the engine's own rule and takes the first match in hand order, so the choice depends only
  // on the hand and the state of play.
  const auto legal = std::ranges::find_if(
      Hand(), [](const Card* card) { return Engine().Deck.CanCardBeTouched(*card); });
  if (legal == Hand().end()) throw ScreenError("No card may be played");
  return **legal;
}

void TableJourney::WhileWaiting() {
  // Found only while it is up.
  const auto* card = Run::Current().Scenes().Find<HouseCard>();
  if (card && card->SecondsLeft() == 0 && CanTap("AdClose")) Tap("AdClose");
  // The bundle's button by its label's name, which holds in every language. The screen is looked
  // over only while the button is there.
  const auto* bundle = IntAdRewardProgress::GetInstance();
  if (bundle && bundle->MainContainer.IsActive() && bundle->BtnClose.IsActive() &&
      CanTap("TxtBtnClose")) {
    Tap("TxtBtnClose");
  }
}

// Names what lies over the table, or returns an empty string if none of these does. The house card
// is asked first and hides the answers below it.
QString TableJourney::Covering() const {
  if (const auto* card = Run::Current().Scenes().Find<HouseCard>()) {
    // A rewarded card may be left before the end, but pays only there.
    if (card->SecondsLeft() > 0) {
      return QString("an advertisement that counts down %1 s more").arg(card->SecondsLeft());
    }
    return CanTap("AdClose") ? "an advertisement whose close is offered"
                             : "an advertisement that offers no close";
  }
  if (const auto* ads = AdsController::GetInstance(); ads && ads->AdLoadingPanel.IsActive()) {
    return "an advertisement that is loading";
  }
  const auto* bundle = IntAdRewardProgress::GetInstance();
  if (bundle && bundle->AdBreakCtrl.IsActive()) return "the count-down to an advertisement";
  if (bundle && bundle->MainContainer.IsActive()) {
    return CanTap("TxtBtnClose") ? "the advertisement bundle, whose close is offered"
                                 : "the advertisement bundle, which offers no close";
  }
  return {};
}

void TableJourney::WaitForScene(const QString& name) {
  // A scene that is being left may have the same name.
  Frame();
  Await(name, [&] { return SceneName() == name; });
  Wait(kSettleSeconds);
}

void TableJourney::WaitFor(GamePhase phase) {
  Await(QString("phase %1").arg(static_cast<int>(phase)),
        [phase] { return Engine().Phase() == phase; });
}

void TableJourney::EnterTable(int stake, int gemFee) {
  // The accessors return references, so these assignments change the shared values, and they do so
  // before the table's scene is loaded.
  OrvekConstants::CoinsPerPoint() = stake;
  OrvekConstants::GemsPerGame() = gemFee;
  OrvekUtil::LoadGameScene(GameActionsEnum::game_start);
  WaitForScene(SceneNames::GAME_SCENE);
}

void TableJourney::SitDown(int stake) {
  StartToMenu();
  EnterTable(stake);
  // Only a table with a stake waits at the entry panel for this button.
  if (stake > 0) TapWhenReady("BtnStart");
  Await("the deal", [] {
    return !Table().entry.PanelEntryOptions.IsActive() &&
           Engine().Phase() == GamePhase::redealChoice;
  });
  Wait(kSettleSeconds);
}

void TableJourney::KillAndResume() {
  Launch();
  WaitForScene(SceneNames::GAME_SCENE);
  Await("the saved game", [] { return Engine().Phase() != GamePhase::loading; });
}

void TableJourney::PickThreeCards() {
  // The hand is read anew for each slot.
  for (std::size_t slot = 0; slot < kCardsInPass; ++slot) TapWhenReady(Hand()[slot]->objectName());
}

void TableJourney::KeepHandAndPass() {
  WaitFor(GamePhase::redealChoice);
  TapWhenReady("ContinueButton");
  // A round without a pass has already left for another phase here, and there is nothing to pick.
  if (Engine().Phase() != GamePhase::passChoice) return;
  PickThreeCards();
  TapWhenReady("passBtn");
}

void TableJourney::DragUp(const Card& card) {
  // Y grows downwards, so up is negative: on a screen 800 high the card moves by -200.
  Drag(card.objectName(), {0, -DefaultSize().height() / 4});
}

void TableJourney::PlayLegalCard() {
  WaitFor(GamePhase::humanTurn);
  const Card& card = LegalCard();
  Await("a free card", [&] { return CanTap(card.objectName()); });
  if (Table().touch.TouchToThrow) {
    Tap(card.objectName());
  } else {
    DragUp(card);
  }
  // Compares addresses, not values: the very card that was touched must be the one thrown.
  if (Engine().Seats.Human().ThrownCard != &card) {
    throw ScreenError(card.objectName() + " was not thrown");
  }
}

void TableJourney::PlayRound() {
  const auto isOver = [] {
    return Engine().Phase() == GamePhase::betweenRounds || Engine().Phase() == GamePhase::gameOver;
  };
  // A round resumed after its hand was kept goes straight to the turns.
  if (!Engine().Game.ContinueButtonOfReDistributePressed) KeepHandAndPass();
  while (true) {
    // Waits for either outcome, since after the player's last card no further turn comes and
    // waiting for a turn alone would fail.
    Await("a turn", [&] { return isOver() || Engine().Phase() == GamePhase::humanTurn; });
    if (isOver()) return;
    PlayLegalCard();
  }
}

void TableJourney::PlayGame() {
  // The first round is played before the phase is tested, so a game that ends in one round never
  // looks for the continue button.
  for (PlayRound(); Engine().Phase() != GamePhase::gameOver; PlayRound()) {
    TapWhenReady("ContinueToNextRound");
  }
}

void TableJourney::PlayFast() {
  TapWhenReady("MenuButton");
  Wait(1);
  // A quarter of the screen's width to the right pushes the slider towards its highest speed.
  Drag("GameSpeed", {DefaultSize().width() / 4, 0});
  // The settings take effect when the menu closes.
  TapAt({2, DefaultSize().height() / 2});
}

}  // namespace hearts

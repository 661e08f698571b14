// A game scene with no screen: the engine, a table that only remembers what it was told, and a
// player who always makes the plainest move.
#pragma once

#include <set>

#include "foundation/state/orvek_constants.h"
#include "hearts/hearts_engine.h"
#include "hearts/scoring/owed_prize.h"

namespace hearts {

// Lets a whole game run without drawing. What the engine tells the table is kept in plain fields
// that a test reads back, and Act() answers for the human by the engine's current phase. One call
// of Act() makes at most one move, so a test calls it again and again while time passes. Control
// returns to the engine when the score board's delay has run out.
class HeadlessTable : public Scene, public GameTable {
 public:
  static constexpr double kScoreBoardSeconds = 3.8;
  static constexpr int kPrizePortion = 300;

  bool Shows(TablePart part) const { return _shown.contains(part); }
  // A ranking alone is not the end: the prize must also have been credited down to nothing.
  bool IsFinished() const { return ranking && OwedPrize::Amount() == 0; }

  // Makes the move that the game is waiting for, if there is one.
  void Act() {
    // If the engine refuses the skip, the phase's own move is still made, so a shown button cannot
    // stall the game.
    if (skips && Shows(TablePart::skipButton) && engine.Skip()) return;
    const Cards hand = engine.Seats.Human().CardList;
    switch (engine.Phase()) {
      case GamePhase::redealChoice:
        engine.ContinueWithHand();
        break;
      case GamePhase::passChoice:
        // Takes the front of the hand, which must hold at least kCardsInPass cards.
        engine.Pass({hand.begin(), hand.begin() + kCardsInPass});
        break;
      case GamePhase::humanTurn:
        // The result of the search is used unchecked, so on the human's turn at least one card in
        // the hand has to glow.
        engine.Throw(**std::ranges::find_if(hand, &Card::CardGlow));
        break;
      case GamePhase::betweenRounds:
        engine.PlayNextRound();
        break;
      case GamePhase::gameOver:
        // Credits one portion per call, so a kill can fall between two portions of the same prize.
        OwedPrize::Credit(kPrizePortion);
        break;
      default:
        break;
    }
  }

  const std::vector<BotProfile>& BotProfileList() const override { return _bots; }
  std::vector<BotProfile> GetBotsList(int /*numberOfBots*/) override { return _bots; }
  QPointF SeatPosition(Seat seat) const override { return 3 * TrickSpot(seat); }
  QPointF PointsPosition(Seat seat) const override { return 4 * TrickSpot(seat); }

  void ArrangePlayerCard(Card& card, int slot) override {
    card.MoveCard(SeatPosition(kHumanSeat) + QPointF(slot, 0), 1.2);
    card.SetFace(true);
  }
  void ArrangePlayerCards(Seat seat, const Cards& hand) override {
    for (Card* card : hand) card->Place(SeatPosition(seat), 1);
  }

  void Show(TablePart part, bool shown) override {
    if (shown) {
      _shown.insert(part);
    } else {
      _shown.erase(part);
    }
  }
  void UpdateRound(int roundNumber) override { round = roundNumber; }
  void SetNotificationMessage(const QString& text) override { message = text; }

  void ResetForDeal() override { ++deals; }
  void UpdateThrownCardHistory(int cardIndex, bool /*replayed*/) override {
    history.push_back({cardIndex});
    // Raised after the history has grown, so a listener already finds the card there.
    OnCardPlayed.Raise({cardIndex});
  }
  void ResetThrownCardsHistory() override { history.clear(); }

  void AnimateScoreCall() override {
    CallAfter(kScoreBoardSeconds, [this] { engine.CurrentRoundOver(); });
  }
  void ShowResults(const std::array<Seat, kSeatCount>& seatsByRank) override {
    ranking = seatsByRank;
  }

  HeartsEngine& engine = Add<HeartsEngine>();
  bool skips = true;

  int round = 0;
  int deals = 0;
  QString message;
  CardValues history;
  std::optional<std::array<Seat, kSeatCount>> ranking;
  Event<CardValue> OnCardPlayed;

 protected:
  void OnStarted() override { engine.Start(*this); }

 private:
  std::vector<BotProfile> _bots{{"a", "Ann", 0}, {"b", "Bo", 1}, {"c", "Cy", 2}, {"d", "Di", 3}};
  std::set<TablePart> _shown;
};

}  // namespace hearts

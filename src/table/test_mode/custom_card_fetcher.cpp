/*
 * Turns presses in the testers' window into a suit and card choice, and into points for a seat.
 * The constructor wires the buttons; each step of the picker moves a one-based index around a ring
 * and then redraws the matching picture or text. Only the score buttons reach the engine.
 */
#include "table/test_mode/custom_card_fetcher.h"

#include "table/history/suit_row.h"

namespace hearts {
namespace {

constexpr int kPointsPerPress = 5;

// Steps round the ring from 1 to last. With last 4, 3 gives 4 and 4 gives 1; the unset 0 gives 1,
// so the first press lands on the first entry.
int After(int value, int last) { return value % last + 1; }
// The unset 0 and 1 both wrap to last, so a first press on minus starts from the end.
int Before(int value, int last) { return value > 1 ? value - 1 : last; }

}  // namespace

CustomCardFetcher::CustomCardFetcher(HeartsEngine& engine) : _engine(engine) {
  BtnCustomCardToggle.OnClick.Listen(*this, [this] { ToggleCustomCardWindow(); });
  BtnSuitePlus.OnClick.Listen(*this, [this] { IncreaseSuiteIndex(); });
  BtnSuiteMinus.OnClick.Listen(*this, [this] { DecreaseSuiteIndex(); });
  BtnNumPlus.OnClick.Listen(*this, [this] { IncreaseCardNum(); });
  BtnNumMinus.OnClick.Listen(*this, [this] { DecreaseCardNum(); });
  for (const Seat seat : kSeats) {
    Button& button = ScoreButtons.Append(Add<Button>());
    button.setObjectName(QString("BtnScore%1").arg(seat));
    // The seat is captured by value, because the loop variable is gone by the time the button is
    // clicked.
    button.OnClick.Listen(*this, [this, seat] { ChangePlayerScore(seat); });
  }
}

void CustomCardFetcher::ToggleCustomCardWindow() {
  if (WindowCustomCard.IsOpen()) {
    WindowCustomCard.ClosedWithButtonClick();
  } else {
    WindowCustomCard.Open();
  }
}

void CustomCardFetcher::IncreaseSuiteIndex() {
  _currentSuiteIndex = After(_currentSuiteIndex, kSuitCount);
  UpdateSuiteImage();
}

void CustomCardFetcher::DecreaseSuiteIndex() {
  _currentSuiteIndex = Before(_currentSuiteIndex, kSuitCount);
  UpdateSuiteImage();
}

void CustomCardFetcher::UpdateSuiteImage() {
  // Suits count from 0 and the index from 1. Both callers step the index first, so it is at least
  // 1 here and the cast never sees -1.
  ImgSuite.SetSource(IconOf(static_cast<Suit>(_currentSuiteIndex - 1)));
}

void CustomCardFetcher::IncreaseCardNum() {
  _currentCardNum = After(_currentCardNum, kCardsInSuit);
  UpdateCardNum();
}

void CustomCardFetcher::DecreaseCardNum() {
  _currentCardNum = Before(_currentCardNum, kCardsInSuit);
  UpdateCardNum();
}

void CustomCardFetcher::UpdateCardNum() {
  TxtCardNum.SetText(_currentCardNum == CardValue::kAce ? "1" : RankName(_currentCardNum));
}

// A seat out of range is ignored before it can index Seats. Presses add up: two on a seat with 3
// points leave 13.
void CustomCardFetcher::ChangePlayerScore(Seat player) {
  if (player < 0 || player >= kSeatCount) return;
  PlayerHearts& seat = _engine.Seats[player];
  seat.SetScoredHand(seat.ScoredHand() + kPointsPerPress);
}

}  // namespace hearts

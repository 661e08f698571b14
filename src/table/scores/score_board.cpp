/*
 * Shows the engine's score sheet in one column per seat, either complete at once or with the
 * newest round written in step by step. In the second case the columns first show the older rounds
 * and a blank row, and a timed task then fills the row, updates the totals and tells the engine
 * that the round is over.
 */
#include "table/scores/score_board.h"

namespace hearts {
namespace {

constexpr double kBeforeFirstSeatSeconds = 1;
constexpr double kSeatSeconds = 0.7;

}  // namespace

ScoreBoard::ScoreBoard(HeartsEngine& engine)
    : PanelWithDotWeen({.openAnimation = AnimationAction::slideUp,
                        .openingEase = Ease::OutCubic,
                        .animationTime = 0.3,
                        .offSetDistanceFromCenter = 700}),
      _engine(engine) {
  // The game waits for this board, so only its own buttons may close it.
  CanCloseWithEscapeButton = false;
  while (Columns.Count() < kSeatCount) Columns.Append(Add<ScoreColumn>());
}

std::span<const int> ScoreBoard::ScoresOf(Seat seat) const {
  const std::vector<ScoreData>& sheet = _engine.Sheet.scoreDataList;
  // Before any round is scored the sheet has no seats to look up, and an empty span leaves the
  // columns blank.
  if (sheet.empty()) return {};
  return sheet.at(static_cast<std::size_t>(seat)).roundScores;
}

void ScoreBoard::OpenWithHeads(bool viewOnly) {
  for (const Seat seat : kSeats) Columns[seat].DisplayPlayerName(_engine.Seats[seat]);
  RoundText.SetLocalizedText("Round: xx", _engine.Game.GetGameRoundCount());
  ContinueToNextRound.SetActive(false);
  continueGameButton.SetActive(viewOnly);
  Open();
}

void ScoreBoard::ViewScore() {
  for (const Seat seat : kSeats) Columns[seat].ShowRounds(ScoresOf(seat));
  MarkTheLeaders();
  OpenWithHeads(/*viewOnly=*/true);
}

void ScoreBoard::AnimateScore() {
  for (const Seat seat : kSeats) {
    const std::span<const int> scores = ScoresOf(seat);
    // At least one round must be scored, or the subtraction wraps round. After three rounds, two
    // are shown and the blank row stands for the third.
    Columns[seat].ShowRounds(scores.first(scores.size() - 1));
    Columns[seat].AddBlankRow();
  }
  OpenWithHeads(/*viewOnly=*/false);
  WhileEnabled().StartTask(WriteNewestRound());
}

void ScoreBoard::ShowWinnerPanel(bool show) {
  if (show) {
    Open();
  } else {
    ClosedWithButtonClick();
  }
}

Task ScoreBoard::WriteNewestRound() {
  co_await Seconds(kBeforeFirstSeatSeconds);
  for (const Seat seat : kSeats) {
    Columns[seat].JumpToNewestRow(ScoresOf(seat).back());
    // Seats start at about 1, 1.7, 2.4 and 3.1 seconds, and the engine is called at about 3.8.
    co_await Seconds(kSeatSeconds);
    Columns[seat].ShowTotal(_engine.Sheet.Totals()[seat]);
    Columns[seat].PulseTotal();
  }
  MarkTheLeaders();
  _engine.CurrentRoundOver();
}

void ScoreBoard::MarkTheLeaders() {
  const PerSeat<int> totals = _engine.Sheet.Totals();
  const auto [lowest, highest] = std::ranges::minmax(totals);
  for (const Seat seat : kSeats) {
    // Totals of 5, 5, 12 and 30 mark both fives; four equal totals mark nobody.
    Columns[seat].SetLeading(totals[seat] == lowest && lowest < highest);
  }
}

}  // namespace hearts

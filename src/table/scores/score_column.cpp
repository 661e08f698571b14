/*
 * Draws one seat's scores and animates the newest one into its row. Showing the rounds rebuilds
 * the rows and clears earlier motion; a blank row must then be added before the jump, which fills
 * the last row when it lands. The jump and the pulse share one owner, so both can be stopped
 * together.
 */
#include "table/scores/score_column.h"

#include <algorithm>
#include <numeric>

#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

constexpr double kJumpSeconds = 1;
constexpr double kJumpHeight = 72;
constexpr double kPulseSeconds = 0.4;
constexpr double kPulseGrowth = 0.45;

}  // namespace

QString ShownNameOf(const PlayerHearts& player) {
  return player.Id == kHumanSeat ? Tr("You") : player.PlayerName();
}

void ScoreColumn::DisplayPlayerName(const PlayerHearts& player) {
  PlayerName.SetText(ShownNameOf(player));
  PlayerImageHolder.SetSource(player.PlayerImage.Source());
}

void ScoreColumn::ShowRounds(std::span<const int> roundScores) {
  // Motion stops before the rows are destroyed, since a jump still under way would land on a row
  // that is gone.
  _motion.StopAll();
  DummyScoreDisplayText.SetActive(false);
  TotalScore.SetScale(1);
  SetLeading(false);
  ScoreTextInstances.DestroyAll();
  for (const int score : roundScores) AddRow(QString::number(score));
  ShowTotal(std::reduce(roundScores.begin(), roundScores.end()));
  // A column without rounds shows no total, where the sum would read as 0.
  if (roundScores.empty()) TotalScore.SetText({});
}

void ScoreColumn::JumpToNewestRow(int score) {
  DummyScoreDisplayText.SetText(QString::number(score));
  const auto move = [this](double progress) {
    SetFlight(progress);
    DummyScoreDisplayText.SetOffset({0, -kJumpHeight * Hop(progress)});
  };
  const auto land = [this] {
    ScoreTextInstances[ScoreTextInstances.Count() - 1].SetText(DummyScoreDisplayText.Text());
    DummyScoreDisplayText.SetActive(false);
  };
  // Placing the label at the start before it is shown avoids a glimpse of it where the last flight
  // ended.
  move(0);
  DummyScoreDisplayText.SetActive(true);
  Tween(kJumpSeconds, move).Eased(Ease::Linear).Then(land).Start(_motion);
}

void ScoreColumn::ShowTotal(int total) {
  TotalScore.SetText(QString::number(total));
  // The cast prevents whole-number division, which would give 0 for each total below the limit.
  // Half the limit gives 0.5, and anything beyond it stays at 1.
  SetDanger(std::clamp(static_cast<double>(total) / kGameOverPoints, 0.0, 1.0));
}

void ScoreColumn::PulseTotal() {
  Tween(kPulseSeconds, [this](double progress) {
    TotalScore.SetScale(1 + kPulseGrowth * Hop(progress));
  }).Start(_motion);
}

}  // namespace hearts

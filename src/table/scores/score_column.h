// One seat's column of the score board: who sits there, a score for each round, and the total.
#pragma once

#include <QString>
#include <span>

#include "hearts/seats/player_hearts.h"
#include "platform/scene/object_list.h"

namespace hearts {

// In the current language.
QString ShownNameOf(const PlayerHearts& player);

class ScoreColumn : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(Label, PlayerName)
  HEARTS_PART(Picture, PlayerImageHolder)
  HEARTS_PART(Label, TotalScore)
  // Carries the newest score from the portrait to its row; `flight` says how far it has come.
  HEARTS_HIDDEN_PART(Label, DummyScoreDisplayText)
  HEARTS_PROPERTY(double, flight, Flight, 0)
  // The share of the points that end the game which the total has reached.
  HEARTS_PROPERTY(double, danger, Danger, 0)
  // No seat has a lower total, and some seat has a higher one.
  HEARTS_PROPERTY(bool, leading, Leading, false)
  HEARTS_EXPOSE(ScoreTextInstances)
  ObjectList<Label> ScoreTextInstances;

  void DisplayPlayerName(const PlayerHearts& player);
  // Starts afresh with these rounds and their total.
  void ShowRounds(std::span<const int> roundScores);
  // Adds a row, which stays blank until `JumpToNewestRow` lands on it.
  void AddBlankRow() { AddRow(" "); }
  void JumpToNewestRow(int score);
  void ShowTotal(int total);
  void PulseTotal();

 private:
  void AddRow(const QString& text) { ScoreTextInstances.Append(Add<Label>(text)); }

  Owner _motion;
};

}  // namespace hearts

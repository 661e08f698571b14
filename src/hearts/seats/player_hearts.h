// One of the four seats: who sits there, the hand, and the points taken in this round.
#pragma once

#include "hearts/game_table.h"

namespace hearts {

class PlayerHearts : public Component {
  Q_OBJECT

 public:
  explicit PlayerHearts(Seat id);

  HEARTS_PART(Label, Name)
  // Empty for the human, whose picture is the profile's.
  HEARTS_PART(Picture, PlayerImage)
  HEARTS_PART(Element, HandTextPanel)
  // Pulses when a trick brings points.
  HEARTS_PART(Label, ScoredHandText, "0")
  HEARTS_HIDDEN_PART(Label, TotalHandText)

  const QString& PlayerName() const { return Name.Text(); }
  int GetBotProfileIndex() const { return _botProfileIndex; }
  void SetBotProfile(const BotProfile& profile);

  int ScoredHand() const { return _scoredHand; }
  void SetScoredHand(int value);
  void SetScoredHandText(int value) { ScoredHandText.SetText(QString::number(value)); }
  void ShowHandText(bool show) { TotalHandText.SetActive(show); }
  void ShowHandTextPanel(bool show) { HandTextPanel.SetActive(show); }

  // Empties the seat for a deal.
  void ResetPlayers();
  // Counts a dealt card that has arrived. With the last one, a bot sorts its hand, the human's is
  // turned up, and the result is true.
  bool CountCardAndArrangeThem();

  bool Holds(const Card& card) const;
  void AddCards(const Cards& cards);
  // Skips any that is not in the hand.
  void RemoveCard(const Cards& cards);
  void SortPlayerCard();
  void MakeTopCardShown();

  const Seat Id;
  // A thrown card stays here until it has landed.
  Cards CardList;
  Cards ChoosenCardToPass;
  // Its card in the trick; null until it has played.
  Card* ThrownCard = nullptr;
  int queenOfSpadeCount = 0;
  // Set when the game is over.
  int finalScore = 0;
  int Rank = 0;

 private:
  int _scoredHand = 0;
  int _totalCardsInMySide = 0;
  int _botProfileIndex = 0;
};

}  // namespace hearts

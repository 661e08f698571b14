/*
 * Manages one seat's hand, round score and labels. ResetPlayers has to come before each deal,
 * because CountCardAndArrangeThem goes on counting from the number it left.
 */
#include "hearts/seats/player_hearts.h"

#include "hearts/rules/rules.h"

namespace hearts {

PlayerHearts::PlayerHearts(Seat id) : Id(id) {
  if (id == kHumanSeat) Name.SetText("You");
}

void PlayerHearts::SetBotProfile(const BotProfile& profile) {
  _botProfileIndex = profile.Index;
  Name.SetText(profile.BotsName);
  PlayerImage.SetSource(profile.FaceImage);
}

void PlayerHearts::SetScoredHand(int value) {
  _scoredHand = value;
  SetScoredHandText(value);
}

void PlayerHearts::ResetPlayers() {
  CardList.clear();
  SetScoredHand(0);
  queenOfSpadeCount = 0;
  _totalCardsInMySide = 0;
}

bool PlayerHearts::CountCardAndArrangeThem() {
  // Only the call that reaches exactly a full hand arranges the cards. Further calls return false
  // until ResetPlayers sets the count back to 0.
  if (++_totalCardsInMySide != kCardsInHand) return false;
  if (Id == kHumanSeat) {
    MakeTopCardShown();
  } else {
    SortPlayerCard();
  }
  return true;
}

bool PlayerHearts::Holds(const Card& card) const {
  // Compares addresses, so another Card object with the same value is not found.
  return std::ranges::find(CardList, &card) != CardList.end();
}

void PlayerHearts::AddCards(const Cards& cards) {
  for (Card* card : cards) {
    // The card's own record of its seat changes here; RemoveCard leaves it alone.
    card->ParentListIndex = Id;
    CardList.push_back(card);
  }
}

void PlayerHearts::RemoveCard(const Cards& cards) {
  for (Card* card : cards) std::erase(CardList, card);
}

void PlayerHearts::SortPlayerCard() { std::ranges::sort(CardList, InHandOrder, &Card::Value); }

void PlayerHearts::MakeTopCardShown() {
  for (Card* card : CardList) {
    card->SetFace(true);
    card->SetRotation(0);
  }
}

}  // namespace hearts

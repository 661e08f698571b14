/*
 * Creates the four seats inside the engine and lays out their hands. It keeps plain pointers to
 * them, so the seat objects must outlive their use here.
 */
#include "hearts/seats/players_manager_hearts.h"

#include "hearts/cards/utility_vantle.h"
#include "hearts/hearts_engine.h"

namespace hearts {

// SeatObjects is used at once, so the engine must have constructed it before this runs.
PlayersManagerHearts::PlayersManagerHearts(HeartsEngine& engine) : _engine(engine) {
  for (const Seat seat : kSeats) {
    _players[seat] = &engine.SeatObjects.Append(engine.Add<PlayerHearts>(seat));
  }
}

PerSeat<int> PlayersManagerHearts::PointsTaken() const {
  PerSeat<int> points{};
  for (const PlayerHearts* player : _players) points[player->Id] = player->ScoredHand();
  return points;
}

void PlayersManagerHearts::ArrangePlayersPosition() {
  // One profile is drawn for every seat, the human's included, so that the seat number serves
  // directly as the subscript.
  const std::vector<BotProfile> drawn = _engine.Table().GetBotsList(kSeatCount);
  for (PlayerHearts* player : _players) {
    if (player->Id == kHumanSeat) continue;
    player->SetBotProfile(drawn.at(static_cast<std::size_t>(player->Id)));
  }
}

void PlayersManagerHearts::ArrangePlayerCards(Seat seat) {
  // A copy, so that the thrown card can be left out of the layout while the seat's CardList still
  // keeps it.
  Cards hand = _players[seat]->CardList;
  if (seat == kHumanSeat) {
    UtilityVantle::SortCardListIndex(hand);
    _players[seat]->CardList = hand;
  }
  // A card in flight already belongs to the trick.
  std::erase(hand, _players[seat]->ThrownCard);
  for (int slot = 0; Card * card : hand) {
    card->IndexInParent = slot++;
    card->SetCardGlow(false);
    card->ResetColor();
  }
  _engine.Table().ArrangePlayerCards(seat, hand);
}

void PlayersManagerHearts::ArrangePlayersCards() {
  for (const Seat seat : kSeats) ArrangePlayerCards(seat);
}

}  // namespace hearts

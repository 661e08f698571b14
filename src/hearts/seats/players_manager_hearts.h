// The four seats of the game, by seat number.
#pragma once

#include "hearts/seats/player_hearts.h"

namespace hearts {

class HeartsEngine;

class PlayersManagerHearts {
 public:
  explicit PlayersManagerHearts(HeartsEngine& engine);

  PlayerHearts& operator[](Seat seat) const { return *_players[seat]; }
  PlayerHearts& Human() const { return *_players[kHumanSeat]; }
  const PerSeat<PlayerHearts*>& GetPlayers() const { return _players; }
  PerSeat<int> PointsTaken() const;

  // Gives each computer seat a profile.
  void ArrangePlayersPosition();
  void ArrangePlayerCards(Seat seat);
  void ArrangePlayersCards();

 private:
  HeartsEngine& _engine;
  PerSeat<PlayerHearts*> _players{};
};

}  // namespace hearts

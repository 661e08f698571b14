// Saved games that are a few cards from the end of a round.
#pragma once

#include "card_text.h"
#include "hearts/rules/rules.h"
#include "hearts/saved_game/save_state_hearts.h"

namespace hearts {

inline constexpr int kEndgameStake = 500;

// Late in round 3, with the human to lead and every other card gathered.
inline SaveStateHearts Endgame(const PerSeat<QString>& hands, const PerSeat<int>& taken,
                               const PerSeat<int>& totals) {
  SaveStateHearts state{.gameRound = 3,
                        .heartBroken = true,
                        .continueBtnPressed = true,
                        .directionIndex = 2,
                        .hasHeartBroken = true,
                        .scoreData = true,
                        .cardSpread = true,
                        .EntryFee = kEndgameStake};
  CardValues played = NewDeck();
  for (const Seat seat : kSeats) {
    PlayerStateHearts player{.Index = seat, .ScoreHand = taken[seat], .BotProfileIndex = seat};
    for (const CardValue card : CardsOf(hands[seat])) {
      player.cardDataList.push_back({card.Index, seat});
      std::erase(played, card);
    }
    state.playerList.push_back(player);
    state.scoreDataList.push_back({seat, {totals[seat], 0}});
  }
  for (const CardValue card : played) state.allThrownCardList.push_back({card.Index, 0});
  state.heartCount = static_cast<int>(OfSuit(played, Suit::heart).size());
  state.queenOfSpade = Holds(played, kQueenOfSpades);
  return state;
}

// No points are left in the hands; the human has taken 20 and the seat after it 6.
inline SaveStateHearts SkippableEndgame(const PerSeat<int>& totals) {
  return Endgame({{"2C 3C 4C", "5C 6C 7C", "8C 9C TC", "2D 3D 4D"}}, {{20, 6, 0, 0}}, totals);
}

}  // namespace hearts

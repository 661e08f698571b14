// One game of Hearts, from the first deal or a saved game to the settled stake. The game scene adds
// it as a part, and the table calls `Start` once it is ready to be shown things.
//
//   loading (a saved game) ── goes on in the phase in which it was saved
//   dealing ⇄ redealChoice → passChoice → passing → waiting (for the first lead)
//   humanTurn, cardFlying, gathering ... → roundEnd → betweenRounds → waiting → dealing
//                                                   → gameOver
//
// The player's moves below are the only way in. Each does nothing and returns false unless it is
// allowed at that moment, so the table needs no guards of its own.
#pragma once

#include "hearts/flow/card_manager_hearts.h"
#include "hearts/flow/game_manager_hearts.h"
#include "hearts/flow/turn_handler_hearts.h"
#include "hearts/game_table.h"
#include "hearts/saved_game/save_state_handler_hearts.h"
#include "hearts/scoring/rank_score_handler.h"
#include "hearts/scoring/score_ui_manager.h"
#include "hearts/seats/players_manager_hearts.h"
#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"

namespace hearts {

enum class GamePhase {
  waiting,
  loading,
  dealing,
  redealChoice,
  passChoice,
  passing,
  humanTurn,
  // Until the card has landed and any banner has gone.
  cardFlying,
  gathering,
  roundEnd,
  betweenRounds,
  gameOver,
  // Final: the scene runs for a few more frames, in which nothing is played, saved or charged.
  leaving,
};

// What it costs to leave a game that is not over.
enum class Forfeit { nothing, stake, stakeAndGame };

class HeartsEngine : public Component, public Singleton<HeartsEngine> {
  Q_OBJECT

 public:
  // Seats the bots, then resumes the saved game or deals. The table must last as long as the scene.
  void Start(GameTable& table);

  GamePhase Phase() const { return _phase; }
  bool PlayerCanTouchCards() const;

  // The re-deal choice: take another deal, or go on with this hand.
  bool ReDistribute();
  bool ContinueWithHand();
  // Three different cards of the human's hand.
  bool Pass(const Cards& cards);
  // A card that `Deck.CanCardBeTouched` allows.
  bool Throw(Card& card);
  // Ends the round once no points are left in the hands; a flying card lands first.
  bool Skip();
  // The score board's animation has ended.
  bool CurrentRoundOver();
  bool PlayNextRound();
  // Abandons the game, or leaves its results, which costs nothing. The saved game is deleted
  // together with the charge; the caller then loads the next scene.
  bool Leave(Forfeit forfeit);

  // Puts the cards where they belong after the table's places have changed. Cards that were
  // picked for the pass lose their lift and glow.
  void FollowLayout();

  // The 52 cards in index order, and the four seats.
  ObjectList<Card> CardObjects;
  HEARTS_EXPOSE(CardObjects)
  ObjectList<PlayerHearts> SeatObjects;
  HEARTS_EXPOSE(SeatObjects)

  GameManagerHearts Game{*this};
  PlayersManagerHearts Seats{*this};
  CardManagerHearts Deck{*this};
  TurnHandlerHearts Turns{*this};
  ScoreUIManager Sheet;
  RankScoreHandler Ranks{*this};
  SaveStateHandlerHearts Saves{*this};

  // Raised in the middle of a step: a listener may show things, but must not make a move.
  Event<GamePhase> OnPhaseChanged;

  // For the parts above.
  GameTable& Table() const { return *_table; }
  void Enter(GamePhase phase);
  // Owns every step of the game, so that leaving ends them all.
  Owner& Flow() { return _flow; }

 protected:
  void OnDestroyed() override;

 private:
  void StopFlow();

  GameTable* _table = nullptr;
  GamePhase _phase = GamePhase::waiting;
  Owner _flow;
};

}  // namespace hearts

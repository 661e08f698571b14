// Turns the player's finger into the two decisions of the game: the three cards to pass, and the
// card to play, which is dragged upward or, in tap mode, tapped. Points are on the canvas.
#pragma once

#include "hearts/hearts_engine.h"
#include "table/cards/card_distribution.h"

namespace hearts {

class TouchManagerHearts : public Component, public Singleton<TouchManagerHearts> {
  Q_OBJECT

 public:
  TouchManagerHearts(HeartsEngine& engine, const TableCamera& camera)
      : _engine(engine), _camera(camera) {}

  Q_INVOKABLE void Touched(QObject* touched, QPointF point);
  Q_INVOKABLE void Dragging(QPointF point);
  Q_INVOKABLE void Released();
  // The pointer was taken away rather than lifted.
  Q_INVOKABLE void Cancelled();

  // The picks for the pass.
  const Cards& TouchedCards() const { return _touchedCards; }
  // Lifts and lights the picks after the hand was laid out anew.
  void MarkPicksAgain() const;
  // Forgets the held card and the picks.
  void Reset();

  // The slots of the fan, by `Card::IndexInParent`.
  void SetCardsPositions(CardPositions positions) { _cardPositions = std::move(positions); }
  bool CardPositionExists(int slot) const { return slot >= 0 && slot < std::ssize(_cardPositions); }
  QPointF GetCardPosition(int slot, bool forValidCard) const;
  Task ShakeCard(Card* card, QPointF position);
  static void ClearTurnNotification();

  bool TouchToThrow = false;
  bool WatchingAdToUnlockThrownCard = false;

  // True when the picks make a whole pass.
  Event<bool> OnPicksChanged;

 protected:
  void OnStarted() override;

 private:
  bool TakesTouch() const;
  bool IsPicking() const { return _engine.Phase() == GamePhase::passChoice; }
  void TogglePick(Card& card);
  bool IsUppermostAt(const Card& card, QPointF point) const;
  bool GestureThrows(const Card& card) const;
  void LetGo(bool throwing);

  HeartsEngine& _engine;
  const TableCamera& _camera;
  Cards _touchedCards;
  CardPositions _cardPositions;

  // The held card; where it lay and when it was touched, in game seconds; and the finger's way, in
  // world units.
  Card* _card = nullptr;
  QPointF _initialPos;
  double _swipeTime = 0;
  QPointF _firstPosition;
  QPointF _lastPosition;
  bool _dragged = false;
};

}  // namespace hearts

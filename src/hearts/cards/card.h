// One card on the table: its value, the seat that holds it, and everything a view needs to draw it.
// It measures `kSize` world units at scale 1 and is centred on `position`, with y up.
#pragma once

#include <QSizeF>
#include <vector>

#include "hearts/rules/vocabulary.h"
#include "platform/scene/elements.h"

namespace hearts {

class Card : public Element {
  Q_OBJECT

 public:
  static constexpr QSizeF kSize{1.76, 2.53};

  explicit Card(CardValue value);

  HEARTS_PROPERTY(QPointF, position, Position)
  // Factors of the width and the height, on top of `scale`, while the card turns over.
  HEARTS_PROPERTY(QPointF, flip, Flip, 1, 1)
  // A higher order is drawn on top.
  HEARTS_PROPERTY(int, sortingOrder, SortingOrder, 0)
  // The side that shows.
  HEARTS_PROPERTY(QString, sprite, Sprite)
  HEARTS_PROPERTY(bool, cardGlow, CardGlow, false)
  // From 0, the card's own colours, to 1, a card that cannot be played.
  HEARTS_PROPERTY(double, grey, Grey, 0)
  HEARTS_PROPERTY(bool, touchable, Touchable, false)

  CardValue Value() const { return _value; }
  // Back to the order in which the player's hand is sorted.
  void SetSerialNumber() { SerialNum = _value.PowerVal() - 1; }
  void SetSerialNumOf29();

  bool GetFace() const { return _isFacesUp; }
  // Flips the card unless it already lies that way; only a flip ends with `callback`.
  void SetFace(bool face, Action callback = {});
  void SetFaceWithoutAnim(bool face);

  // Greys the card and lowers it. Taking the grey away does not raise it again.
  void SetCardNotGlow(bool setNotGlow);
  void ResetColor();
  // Lifts a card that is picked for the pass, or lowers it again.
  void ChangePositionOfCardNotTouched(bool raise);

  // A card makes one move, one change of size and one fade at a time: a new one replaces the old,
  // whose callback then never comes.

  // Ends the move and the change of size, as before a finger or a layout takes the card over.
  void StopMoving();
  void Place(QPointF position, double scale);

  // These start fast and slow down.
  void MoveCard(QPointF dest, double scale, Action callback = {});
  void MoveToDestination(QPointF dest, double scale, double totalTime, Action callback = {});
  void MoveToDestinationWithoutScaleAnim(QPointF dest, double totalTime, Action callback = {});
  // With no `scale` the card drifts toward the size of a bot's pile. `totalTime` paces only that.
  void RotateToDestination(double degrees, QPointF dest, std::optional<double> scale,
                           double totalTime, Action callback = {});
  void ChangeColorTo(double grey, double totalTime, Action callback = {});

  // These gather speed.
  void RotateCard(double degrees, QPointF dest);
  void MoveToHand(QPointF destination, double scale, double time, Action callback = {});

  // In one hop of `height`, or straight at height 0.
  void JumpTo(QPointF dest, double height, double seconds, Action callback = {});
  void GlideTo(QPointF dest, double degrees, double seconds);
  void Resize(double scale, double seconds, Ease ease = Ease::OutQuad);
  // Shakes from side to side in real time, until done or moved.
  void Vibrate();

  // The seat that holds the card or played it.
  Seat ParentListIndex = kHumanSeat;
  // Its slot in the laid-out hand.
  int IndexInParent = 0;
  // Its order within the suit: two 1 to ace 13.
  int SerialNum = 0;

 private:
  // Hears the elapsed game time once a frame, and returns false to end the move early.
  using Step = std::function<bool(double elapsed)>;

  void SetCardSprite(bool front);
  Task FlipCard(Action callback);
  Task VibrateCard();
  void Shift(double up);
  void Move(QPointF dest, double seconds, Step step, Action arrived);
  void EaseTo(QPointF dest, std::optional<double> scale, double seconds, Action arrived);

  CardValue _value;
  bool _isFacesUp = false;
  QPointF _destinationPos;
  QPointF _posBeforeVibrating;
  Handle _move;
  Handle _resize;
  Handle _fade;
  Handle _flipping;
  Handle _vibration;
};

using Cards = std::vector<Card*>;

CardValues ValuesOf(const Cards& cards);

}  // namespace hearts

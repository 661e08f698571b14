// A scrolling row or column of cards that always comes to rest with one card in the middle, and
// enlarges that one. It moves in real time. `SnapListView` shows it.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

class ScrollSnapRect : public Element {
  Q_OBJECT

 public:
  // Cards stand one and a half times `cardSize` apart.
  explicit ScrollSnapRect(double cardSize) : CardSize(cardSize), _rectSize(cardSize) {}

  // The list sets each card's offset and scale, and drops a card that is inactive.
  ObjectList<Element> Cards;
  HEARTS_EXPOSE(Cards)
  HEARTS_PROPERTY(bool, horizontal, Horizontal, true)
  // How far the cards have moved from the middle, right or down, in canvas units.
  HEARTS_PROPERTY(double, position, Position, 0)

  // While set, the next layout glides to its card instead of jumping there.
  static bool& IsFirstLoad();

  // Lays the cards out again. `resize` takes up a new `CardSize`; index -1 is the current card.
  void Reload(bool resize, int jumpIndex, bool smoothScroll);
  void JumpTo(int index);
  void DirectJumpTo(int index);
  // False for the card in the middle; any other is brought there.
  bool NeedsScrollToCenter(const Element& clickedItem);
  // Glides to a card, faster by the multiplier at first.
  void SetInitialPositionForFirstLoad(int jumpIndex, double scrollSpeedMultiplier);
  void SetFinalItemPositions(int unlockedIndex);
  int GetNearestItem() const;

  // The pointer's place along the list, in canvas units from any origin.
  Q_INVOKABLE void OnBeginDrag(double pointer);
  Q_INVOKABLE void OnDrag(double pointer);
  Q_INVOKABLE void OnEndDrag(double pointer);

  double CardSize;
  // Canvas units a frame.
  double SnapSpeed = 10;
  double FocusedScale = 1.25;
  double DefaultScale = 0.85;
  // Above 0; a larger one enlarges cards further from the middle.
  double Divider = 16;
  double SnapDelta = 0.25;
  // Canvas units a second.
  double VelocityBeforeSnap = 400;

 private:
  struct Drag {
    double startPointer;
    double startPosition;
    double lastPointer;
    double lastSeconds;
  };

  int Spacing() const;
  int Limited(int index) const;
  double WithinEnds(double position) const;
  bool IsLaidOut();
  void DetachInactiveCards();
  void SetItemPositions(int jumpIndex);
  void StopMoving();
  void GlideTo(std::optional<int> index);
  Task Coast();
  Task LerpToTarget(std::optional<int> forcedItem);
  std::optional<int> PickAfterSwipe(double distance) const;
  void MoveCardsTo(double position, bool directJump = false);
  double ScaleAt(double distance, bool directJump) const;

  double _rectSize;
  // For each card, the position that centres it.
  std::vector<double> _itemPositions;
  int _currentItem = 0;
  std::optional<Drag> _drag;
  double _velocity = 0;
  std::optional<double> _temporarySpeed;
  Handle _move;
  Handle _temporarySpeedEnd;
};

}  // namespace hearts

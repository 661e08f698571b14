/*
 * Lays cards out along one axis and moves them by a single position, which comes to rest with a
 * card in the middle. `_itemPositions` holds, for each card, the position that centres it: the
 * card's offset negated, so the values fall as the index rises. `SetItemPositions()` has to build
 * that list before a drag or glide can start. Glides and the delayed first one are kept in
 * `_move`, and `StopMoving()` ends them before another movement begins. Movements go through
 * `MoveCardsTo()`, which also rescales the cards.
 */
#include "ui/lists/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/view/viewport.h"

namespace hearts {
namespace {

constexpr double kSpacingInCards = 1.5;
constexpr double kSwipePixels = 32;

constexpr double kFirstLoadMultiplier = 2;
constexpr double kMaxTemporarySpeed = 120;
constexpr double kFirstGlideDelaySeconds = 0.02;
constexpr double kTemporarySpeedSeconds = 0.47;

// The share of a fling's speed that is left after a second.
constexpr double kCoastingDecay = 0.135;
// How far the cards follow a finger that pulls them beyond an end.
constexpr double kOverscrollShare = 0.35;
// The speed of a drag is that of about its last stretch of this length.
constexpr double kVelocityMemorySeconds = 0.08;

// The focus curve has units of its own, in which a card is back to its size half-way to the next.
constexpr double kFocusUnitsPerSpacing = 26;
constexpr double kPixelsPerFocusUnit = 48;
constexpr double kOutOfFocusDistance = 30;
constexpr double kSmallestEnlargement = 0.1;

}  // namespace

bool& ScrollSnapRect::IsFirstLoad() {
  struct State {
    bool isFirstLoad = true;
  };
  return PerRun<State>().isFirstLoad;
}

void ScrollSnapRect::Reload(bool resize, int jumpIndex, bool smoothScroll) {
  // Makes the layout below enter with a glide instead of a jump.
  if (smoothScroll) IsFirstLoad() = true;
  if (resize) _rectSize = CardSize;
  DetachInactiveCards();
  SetItemPositions(jumpIndex == -1 ? _currentItem : jumpIndex);
}

void ScrollSnapRect::JumpTo(int index) {
  // If the number of cards has changed since the last layout, the stored positions no longer fit
  // and the row is laid out again.
  if (IsLaidOut()) {
    GlideTo(index);
  } else {
    SetItemPositions(index);
  }
}

void ScrollSnapRect::DirectJumpTo(int index) {
  if (IsLaidOut()) {
    SetFinalItemPositions(index);
  } else {
    SetItemPositions(index);
  }
}

bool ScrollSnapRect::NeedsScrollToCenter(const Element& clickedItem) {
  const auto cards = Cards.Items();
  const auto index = static_cast<int>(std::ranges::find(cards, &clickedItem) - cards.begin());
  // An item that is not in the list gets the count as its index.
  if (index == Cards.Count() || index == GetNearestItem()) return false;
  GlideTo(index);
  return true;
}

void ScrollSnapRect::SetInitialPositionForFirstLoad(int jumpIndex, double scrollSpeedMultiplier) {
  if (!_temporarySpeed) {
    _temporarySpeed = std::clamp(SnapSpeed * scrollSpeedMultiplier, 1.0, kMaxTemporarySpeed);
  }
  // Stops the earlier timer, which would otherwise end the temporary speed too soon for the new
  // glide.
  _temporarySpeedEnd.Stop();
  _temporarySpeedEnd = CallAfter(
      kTemporarySpeedSeconds, [this] { _temporarySpeed.reset(); }, Timebase::real);

  StopMoving();
  _currentItem = Limited(jumpIndex);
  _move = CallAfter(
      kFirstGlideDelaySeconds, [this] { GlideTo(_currentItem); }, Timebase::real);
}

void ScrollSnapRect::SetFinalItemPositions(int unlockedIndex) {
  if (_itemPositions.empty()) return;
  StopMoving();
  _currentItem = Limited(unlockedIndex);
  MoveCardsTo(_itemPositions[_currentItem], /*directJump=*/true);
}

int ScrollSnapRect::GetNearestItem() const {
  if (_itemPositions.empty()) return _currentItem;
  const auto distance = [this](double position) { return std::abs(position - Position()); };
  return static_cast<int>(std::ranges::min_element(_itemPositions, {}, distance) -
                          _itemPositions.begin());
}

void ScrollSnapRect::OnBeginDrag(double pointer) {
  if (_itemPositions.empty()) return;
  StopMoving();
  // Noted as the start, so that `PickAfterSwipe()` can tell whether the drag has reached another
  // card.
  _currentItem = GetNearestItem();
  _drag = Drag{pointer, Position(), pointer, Time::RealSeconds()};
}

void ScrollSnapRect::OnDrag(double pointer) {
  if (!_drag) return;
  // Events at the same instant would divide by zero; their movement is counted with the next one,
  // as `lastPointer` stays.
  if (const double seconds = Time::RealSeconds() - _drag->lastSeconds; seconds > 0) {
    // An event 0.02 seconds after the last has a weight of 0.25; from 0.08 seconds on it replaces
    // the old speed.
    _velocity = std::lerp(_velocity, (pointer - _drag->lastPointer) / seconds,
                          std::min(seconds / kVelocityMemorySeconds, 1.0));
    _drag->lastPointer = pointer;
    _drag->lastSeconds += seconds;
  }
  const double wanted = _drag->startPosition + pointer - _drag->startPointer;
  // Between the ends both values are equal and the row follows the finger fully; a pull of 100
  // beyond an end moves it by 35.
  MoveCardsTo(std::lerp(WithinEnds(wanted), wanted, kOverscrollShare));
}

void ScrollSnapRect::OnEndDrag(double pointer) {
  if (!_drag) return;
  OnDrag(pointer);
  const double distance = pointer - std::exchange(_drag, std::nullopt)->startPointer;
  const bool flung = std::abs(_velocity) >= VelocityBeforeSnap;
  // No target means coasting and then the nearest card; after a slow drag the coasting ends at
  // once.
  _move = StartTask(LerpToTarget(flung ? std::nullopt : PickAfterSwipe(distance)));
}

std::optional<int> ScrollSnapRect::PickAfterSwipe(double distance) const {
  if (std::abs(distance) * Viewport::Get().Scale() <= kSwipePixels) return std::nullopt;
  const int nearest = GetNearestItem();
  // A long enough swipe that still ends nearest to its first card goes one card on. The result may
  // lie just outside the list, and `LerpToTarget()` limits it.
  return nearest == _currentItem ? nearest + (distance > 0 ? -1 : 1) : nearest;
}

int ScrollSnapRect::Spacing() const {
  // A card size of 100 gives 150. The minimum of 1 keeps `ScaleAt()` from dividing by zero.
  return std::max(Saturate<int>(_rectSize * kSpacingInCards), 1);
}

int ScrollSnapRect::Limited(int index) const {
  // An empty list gives 0, so callers must check for one before they use the result as an index.
  return std::max(std::min(index, static_cast<int>(_itemPositions.size()) - 1), 0);
}

double ScrollSnapRect::WithinEnds(double position) const {
  // The last card has the lowest position, hence the order of the limits. The list must not be
  // empty.
  return std::clamp(position, _itemPositions.back(), _itemPositions.front());
}

bool ScrollSnapRect::IsLaidOut() {
  DetachInactiveCards();
  return std::ssize(_itemPositions) == Cards.Count();
}

void ScrollSnapRect::DetachInactiveCards() {
  for (const Element* card : Cards.Items()) {
    if (!card->IsActive()) Cards.Remove(*card);
  }
}

void ScrollSnapRect::SetItemPositions(int jumpIndex) {
  // Must come before the clearing, since a glide that has finished coasting reads the list.
  StopMoving();
  _itemPositions.clear();
  if (Cards.IsEmpty()) return;

  const int halfLength = Cards.Count() * Spacing() / 2;
  for (int index = 0; index < Cards.Count(); ++index) {
    // Three cards with a spacing of 150 stand at -150, 0 and 150, and their positions are 150, 0
    // and -150.
    const int place = index * Spacing() + Spacing() / 2 - halfLength;
    Cards[index].SetOffset(Horizontal() ? QPointF(place, 0) : QPointF(0, place));
    _itemPositions.push_back(-place);
  }
  if (std::exchange(IsFirstLoad(), false)) {
    // Starts half a spacing before the first card, at 225 in that example. An empty list returns
    // earlier and leaves the flag for the next layout.
    MoveCardsTo(halfLength);
    SetInitialPositionForFirstLoad(jumpIndex, kFirstLoadMultiplier);
  } else {
    SetFinalItemPositions(jumpIndex);
  }
}

void ScrollSnapRect::StopMoving() {
  _move.Stop();
  _drag.reset();
  _velocity = 0;
}

void ScrollSnapRect::GlideTo(std::optional<int> index) {
  StopMoving();
  if (!_itemPositions.empty()) _move = StartTask(LerpToTarget(index));
}

Task ScrollSnapRect::Coast() {
  // Beyond an end the limited position differs from the real one, so coasting stops there and the
  // snap brings the row back.
  while (std::abs(_velocity) > VelocityBeforeSnap && Position() == WithinEnds(Position())) {
    const double before = Time::RealSeconds();
    co_await NextFrame();
    const double seconds = Time::RealSeconds() - before;
    _velocity *= std::pow(kCoastingDecay, seconds);
    MoveCardsTo(Position() + _velocity * seconds);
  }
  _velocity = 0;
}

Task ScrollSnapRect::LerpToTarget(std::optional<int> forcedItem) {
  if (!forcedItem) co_await Coast();
  const int index = Limited(forcedItem.value_or(GetNearestItem()));
  const double target = _itemPositions[index];
  // `SnapDelta` is compared with the square of the distance: a value of 4 ends the glide less than
  // 2 units away, and the move after the loop closes the gap.
  while (std::pow(target - Position(), 2) >= SnapDelta) {
    co_await NextFrame();
    // A step per frame, read afresh each time, so a glide drops to `SnapSpeed` when the temporary
    // speed ends.
    const double step = _temporarySpeed.value_or(SnapSpeed);
    MoveCardsTo(Position() + std::clamp(target - Position(), -step, step));
  }
  MoveCardsTo(target);
  // Set only on arrival; a glide that is stopped leaves the former card as the current one.
  _currentItem = index;
}

void ScrollSnapRect::MoveCardsTo(double position, bool directJump) {
  SetPosition(position);
  DetachInactiveCards();
  for (Element* card : Cards.Items()) {
    const double place = Horizontal() ? card->Offset().x() : card->Offset().y();
    card->SetScale(ScaleAt(std::abs(place + position), directJump));
  }
}

double ScrollSnapRect::ScaleAt(double distance, bool directJump) const {
  const double away = std::min(distance / Spacing() * kFocusUnitsPerSpacing,
                               Viewport::Get().WindowSize().width() / kPixelsPerFocusUnit);
  if (away >= kOutOfFocusDistance) return DefaultScale;
  // The enlargement is largest in the middle and zero where `away` equals `Divider`: with a
  // `Divider` of 13, a card at 6.5 gains a third.
  const double scale = std::min(DefaultScale + (Divider - away) / (Divider + away), FocusedScale);
  const bool slight = scale - DefaultScale < kSmallestEnlargement;
  // Small or negative changes are dropped, so no card falls below `DefaultScale`; a direct jump
  // enlarges only cards that reach the full `FocusedScale`.
  return slight || (directJump && scale < FocusedScale) ? DefaultScale : scale;
}

}  // namespace hearts

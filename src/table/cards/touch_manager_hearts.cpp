/*
 * Follows one finger from touch to release and turns it into a pick or a play. `Touched` takes
 * hold of a card, `Dragging` moves it, and `Released` or `Cancelled` end in `LetGo`, which throws
 * the card or sends it back. `_card` ties these steps together: while it is null, the later
 * handlers do nothing. In the pass phase the touch itself also toggles the card among the picks,
 * and listeners hear whether the pass is complete.
 */
#include "table/cards/touch_manager_hearts.h"

#include "foundation/reports/print_log.h"
#include "foundation/state/constant.h"
#include "hearts/cards/utility_vantle.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "table/banners/pirket_notification.h"
#include "table/emoji/emoji_play_controller.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

constexpr int kHeldCardOrder = 90;
constexpr double kDraggedOpacity = 0.7;
constexpr double kShortestDragSeconds = 0.05;
constexpr double kReturnSeconds = 1.2;

void MarkAsPicked(Card& card, bool picked) {
  card.SetCardGlow(picked);
  card.ChangePositionOfCardNotTouched(picked);
}

bool Covers(const Card& card, QPointF point) {
  QRectF face({}, Card::kSize * card.Scale());
  face.moveCenter(card.Position());
  return face.contains(point);
}

}  // namespace

void TouchManagerHearts::OnStarted() {
  Device::Get().OnFocusChanged.Listen(*this, [this](bool focused) {
    if (focused) Released();
  });
}

bool TouchManagerHearts::TakesTouch() const {
  const auto* panels = ScenePanelsManager::GetInstance();
  // Without a panels manager, no panel counts as open.
  const bool covered = WatchingAdToUnlockThrownCard || EmojiPlayController::EmojiPanelIsOpen() ||
                       (panels && panels->IsPanelOpen());
  return !covered && _engine.PlayerCanTouchCards() && _engine.Game.IsPlayingGame;
}

void TouchManagerHearts::Touched(QObject* touched, QPointF point) {
  auto* card = qobject_cast<Card*>(touched);
  // While a card is held, further touches are ignored, so `_card` is not replaced before `LetGo`
  // has restored its sorting order and opacity.
  if (!card || _card || !TakesTouch()) return;
  UtilityVantle::PlayClickSound();
  if (!_engine.Deck.CanCardBeTouched(*card)) return;

  PrintLog::Log("touched card: " + card->objectName());
  if (IsPicking()) TogglePick(*card);
  card->SetSortingOrder(kHeldCardOrder);
  _card = card;
  _initialPos = card->Position();
  _swipeTime = Time::GameSeconds();
  // Both ends of the way start at the same point, so a touch without movement has no rise and
  // throws nothing in drag mode.
  _firstPosition = _lastPosition = _camera.ToWorld(point);
}

void TouchManagerHearts::TogglePick(Card& card) {
  // The number of erased entries tells whether the card was picked. With three picks, touching a
  // fourth card changes nothing, and the event is raised with true again.
  if (std::erase(_touchedCards, &card) > 0) {
    MarkAsPicked(card, false);
  } else if (_touchedCards.size() < kCardsInPass) {
    _touchedCards.push_back(&card);
    MarkAsPicked(card, true);
  }
  OnPicksChanged.Raise(_touchedCards.size() == kCardsInPass);
}

void TouchManagerHearts::MarkPicksAgain() const {
  if (!IsPicking()) return;
  for (Card* card : _touchedCards) MarkAsPicked(*card, true);
}

void TouchManagerHearts::Dragging(QPointF point) {
  if (!_card) return;
  // Recorded before the mode is checked, because tap mode also needs the finger's last place, in
  // `IsUppermostAt`.
  _lastPosition = _camera.ToWorld(point);
  if (TouchToThrow || _engine.Phase() != GamePhase::humanTurn) return;
  _dragged = true;
  _card->Place(_lastPosition, _card->Scale());
  _card->SetOpacity(kDraggedOpacity);
}

void TouchManagerHearts::Released() {
  // Asked again here, since a panel may have opened after the touch; the card is then let go
  // without a throw.
  if (_card) LetGo(TakesTouch() && GestureThrows(*_card));
}

// In the background the card stays held, and is released on the return.
void TouchManagerHearts::Cancelled() {
  if (_card && Device::Get().IsFocused()) LetGo(/*throwing=*/false);
}

// Where the fan overlaps, the card on top takes the finger, as it does on a touch.
bool TouchManagerHearts::IsUppermostAt(const Card& card, QPointF point) const {
  const Card* uppermost = nullptr;
  for (const Card* other : _engine.Seats.Human().CardList) {
    // If cards 4 and 5 both cover the point, 5 wins, and a release while holding 4 throws nothing.
    // The same holds when no card lies under the point.
    if (Covers(*other, point) && (!uppermost || other->IndexInParent > uppermost->IndexInParent)) {
      uppermost = other;
    }
  }
  return uppermost == &card;
}

bool TouchManagerHearts::GestureThrows(const Card& card) const {
  if (TouchToThrow) return IsUppermostAt(card, _lastPosition);
  // A drag must last over 0.05 seconds and end higher than it began; sideways movement does not
  // count. A rise from y 1.0 to 1.2 throws after 0.3 seconds, but not after 0.04.
  return Time::GameSeconds() - _swipeTime > kShortestDragSeconds &&
         _lastPosition.y() > _firstPosition.y();
}

void TouchManagerHearts::LetGo(bool throwing) {
  // The held state is cleared before `Throw` is called, so whatever the throw sets off finds no
  // card in hand.
  Card& card = *std::exchange(_card, nullptr);
  const bool dragged = std::exchange(_dragged, false);
  card.SetSortingOrder(card.IndexInParent);
  card.SetOpacity(1);
  if (throwing && _engine.Throw(card)) {
    ClearTurnNotification();
  } else if (dragged && _engine.Seats.Human().Holds(card)) {
    // Back to its slot in the fan, or to where it lay when it has none.
    const QPointF home = CardPositionExists(card.IndexInParent)
                             ? GetCardPosition(card.IndexInParent, /*forValidCard=*/true)
                             : _initialPos;
    card.MoveToDestinationWithoutScaleAnim(home, kReturnSeconds);
  }
}

void TouchManagerHearts::ClearTurnNotification() {
  if (auto* banner = PirketNotification::GetInstance()) banner->CloseNotification();
}

void TouchManagerHearts::Reset() {
  _card = nullptr;
  _dragged = false;
  _touchedCards.clear();
  OnPicksChanged.Raise(false);
}

QPointF TouchManagerHearts::GetCardPosition(int slot, bool forValidCard) const {
  const QPointF drop(0, forValidCard ? 0 : Constant::CardYOffsetForInvalidCard);
  // `at` throws for a slot outside the fan, and a negative slot turns into a huge index, so ask
  // `CardPositionExists` first.
  return _cardPositions.at(static_cast<std::size_t>(slot)) + drop;
}

Task TouchManagerHearts::ShakeCard(Card* card, QPointF position) {
  constexpr double kSeconds = 0.3;
  constexpr double kReach = 0.1;
  constexpr int kRise = 3;
  card->SetSortingOrder(card->IndexInParent + kRise);
  Tween shake(kSeconds, [card, position](double) {
    // The offset is taken from the fixed position, not from the last frame, so the card does not
    // wander. It must stay alive until the task ends, as it is used after the wait.
    card->SetPosition(position + QPointF(Random::Decoration().Real(-kReach, kReach), 0));
  });
  co_await std::move(shake);
  card->SetPosition(position);
  card->SetSortingOrder(card->IndexInParent);
}

}  // namespace hearts

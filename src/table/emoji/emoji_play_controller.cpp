/*
 * Turns the events of EmojiController into emoji on the table. A request to play closes the panel,
 * clears the receiver's seat and adds a PlayedEmoji, which then runs by itself. A change of turn
 * dims the emoji lying on the seat whose turn it is and restores the one dimmed before. Seats are
 * told apart only by their canvas positions, which IsSameSeat compares with a tolerance of one
 * unit.
 */
#include "table/emoji/emoji_play_controller.h"

#include <QLineF>

#include "table/emoji/emoji_controller.h"

namespace hearts {
namespace {

constexpr double kDimmedOpacity = 0.4;

// A seat that pulses or is pressed is measured a hair differently each time.
bool IsSameSeat(QPointF a, QPointF b) { return QLineF(a, b).length() < 1; }

}  // namespace

void EmojiPlayController::OnStarted() {
  EmojiController::OnEmojiAskedToPlay().Listen(
      *this, [this](const auto& emoji, QPointF from, QPointF to) { EmojiToPlay(emoji, from, to); });
  EmojiController::OnEmojiPanelOpen().Listen(*this, [this] { OpenEmojiPanel(); });
  EmojiController::OnCurrentTurnChanged().Listen(
      *this, [this](QPointF position) { DimTheEmojiIfTurnIsOfThePlayer(position); });
  EmojiController::OnEmojiLastPlayDestroy().Listen(*this, [this] { DestroyLastPlayedObject(); });
  EmojiPanelIsOpen() = false;
}

void EmojiPlayController::OpenEmojiPanel() {
  EmojiPanelIsOpen() = true;
  EmojiPanel.Open();
}

void EmojiPlayController::CloseEmojiPanel() {
  EmojiPanelIsOpen() = false;
  EmojiPanel.ClosedWithButtonClick();
}

void EmojiPlayController::EmojiToPlay(const EmojiDataGameObject& emoji, QPointF senderPosition,
                                      QPointF receiverPosition) {
  CloseEmojiPanel();
  PerRun<State>().destination = receiverPosition;
  // Clearing the seat before the new copy is added keeps PlayingAt from finding two emoji for one
  // receiver.
  if (PlayedEmoji* earlier = PlayingAt(receiverPosition)) earlier->Destroy();

  auto& copy = Add<PlayedEmoji>(emoji, senderPosition, receiverPosition);
  copy.SetScale(emojiItemScale);
  if (DestoryEmotesAfterPlay) copy.DestroyAfterLifetime();
  _emojiPlayedObject = &playing.Append(copy);
  _anyPlayed = true;
  copy.Play();
  // The turn may have reached this seat before the emoji did, and no further turn event would come
  // to dim it.
  if (_currentTurnPlayerPos && IsSameSeat(*_currentTurnPlayerPos, receiverPosition)) {
    DimTheEmojiIfTurnIsOfThePlayer(receiverPosition);
  }
}

void EmojiPlayController::DimTheEmojiIfTurnIsOfThePlayer(QPointF position) {
  // The pointer is a QPointer, so it is null if that emoji has been deleted since it was dimmed.
  if (_lastDimmed) DimTheCanvasGroup(*_lastDimmed, false);
  if (!_anyPlayed) return;
  _currentTurnPlayerPos = position;
  _lastDimmed = PlayingAt(position);
  if (_lastDimmed) DimTheCanvasGroup(*_lastDimmed, true);
}

void EmojiPlayController::DimTheCanvasGroup(Element& group, bool dim) {
  group.SetOpacity(dim ? kDimmedOpacity : 1);
}

void EmojiPlayController::DestroyLastPlayedObject() {
  if (_emojiPlayedObject) _emojiPlayedObject->Destroy();
}

PlayedEmoji* EmojiPlayController::PlayingAt(QPointF receiverPosition) const {
  for (PlayedEmoji* copy : playing.Items()) {
    if (IsSameSeat(copy->finalPositionOfMovingObjects, receiverPosition)) return copy;
  }
  return nullptr;
}

}  // namespace hearts

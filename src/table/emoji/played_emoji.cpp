/*
 * Builds an emoji from its layers and runs it from throw to removal. PlayedEmoji::Play either
 * starts the layers at once or first flies the whole emoji to the receiver. Each EmojiPart poses
 * itself from its keys around an origin, and MovingObjectOfEmoji moves that origin, so a layer can
 * fly and animate together.
 */
#include "table/emoji/played_emoji.h"

#include <algorithm>

namespace hearts {
namespace {

constexpr double kThrowHeight = 100;
constexpr double kFadeSeconds = 0.3;

// A throw rises on its way, so that one at the thrower's own seat is a toss.
QPointF AlongThrow(QPointF from, QPointF to, double progress) {
  // Canvas y grows downward, so the height is subtracted to lift the throw.
  return Lerp(from, to, progress) - QPointF(0, kThrowHeight * Hop(progress));
}

}  // namespace

EmojiPart::EmojiPart(const EmojiLayer& layer) : Picture(layer.picture), _layer(layer) {
  SetSize(layer.size * kCanvasUnitsPerEmojiUnit);
  Strike(EmojiPose().After(layer.keys, 0));
  // A delayed layer stays unseen until Play has waited out the delay and Animate strikes its first
  // pose.
  if (layer.delay > 0) SetOpacity(0);
}

void EmojiPart::Play() {
  const auto begin = [this] { Animate({}, _layer.keys, _layer.repeat); };
  if (_layer.delay > 0) {
    _animation = CallAfter(_layer.delay, begin);
  } else {
    begin();
  }
}

void EmojiPart::Animate(const EmojiPose& from, const std::vector<EmojiKey>& keys, int passes) {
  _animation.Stop();
  Strike(from.After(keys, 0));
  if (keys.empty()) return;
  const double seconds = keys.back().at;
  // The tween keeps its own copy of the keys, since those of a flight are gone once its coroutine
  // ends.
  const auto pose = [this, from, keys, seconds](double progress) {
    Strike(from.After(keys, progress * seconds));
  };
  _animation =
      Tween(seconds, pose).Eased(Ease::Linear).Looped(passes, Tween::Repeat::restart).Start(*this);
}

void EmojiPart::SetOrigin(QPointF origin) {
  _origin = origin;
  SetOffset(_origin + EmojiToCanvas(_pose.x, _pose.y));
}

void EmojiPart::Strike(const EmojiPose& pose) {
  _pose = pose;
  SetOrigin(_origin);
  SetScale(pose.scale);
  SetStretch(pose.stretch);
  SetRotation(pose.rotation);
  SetOpacity(pose.opacity);
}

PlayedEmoji::PlayedEmoji(const EmojiDataGameObject& emoji, QPointF sender, QPointF receiver)
    : finalPositionOfMovingObjects(receiver), _emoji(emoji) {
  setObjectName("Played_" + emoji.emojiID);
  SetOffset(sender);
  for (const EmojiLayer& layer : emoji.layers) {
    parts.Append(layer.moving ? Add<MovingObjectOfEmoji>(layer, *this) : Add<EmojiPart>(layer));
  }
}

void PlayedEmoji::Play() {
  if (_emoji.IsOneStepEmoji) {
    PlayMainAnimation();
    return;
  }
  const auto [x, y] = _emoji.DistanceFromPlayer;
  const QPointF to = finalPositionOfMovingObjects + EmojiToCanvas(x, y);
  const auto fly = [this, from = Offset(), to](double progress) {
    SetOffset(AlongThrow(from, to, progress));
    // The spin drops to 0 on arrival, so the main animation starts upright.
    SetRotation(progress < 1 ? progress * _emoji.flightSpin : 0);
  };
  Tween(_emoji.DurationOfTwoStep, fly)
      .Eased(Ease::Linear)
      .Then([this] { PlayMainAnimation(); })
      .Start(*this);
}

void PlayedEmoji::PlayMainAnimation() {
  for (EmojiPart* part : parts.Items()) part->Play();
}

// Time counts from this call, so a journey uses up part of it. A duration of 2 starts the fade at
// 1.7 seconds; one of 0.2 shortens the fade to 0.2 and starts it at once.
void PlayedEmoji::DestroyAfterLifetime() {
  const double fade = std::min<double>(kFadeSeconds, _emoji.EmojiDuration);
  CallAfter(_emoji.EmojiDuration - fade, [this, fade] { body.FadeTo(0, fade).Start(*this); });
  CallAfter(_emoji.EmojiDuration, [this] { Destroy(); });
}

// The flight is taken by value because the caller passes a temporary, which would be gone after
// the first wait.
Task MovingObjectOfEmoji::GoToDestination(EmojiFlight flight) {
  co_await Seconds(flight.waitBeforeMoving);
  Tween journey(flight.durationToReach, [this](double progress) {
    const QPointF way = _parentEmoji.finalPositionOfMovingObjects - _parentEmoji.Offset();
    // The origin lies in the scaled space of the parent: a way of 300 at scale 1.5 is 200 here.
    // Scale and offset are read at each step, so a scale set after creation counts.
    SetOrigin(AlongThrow({}, way / _parentEmoji.Scale(), progress));
  });
  co_await std::move(journey).Eased(Ease::InOutSine);

  if (!flight.ChangedImageAfterReachingTarget.isEmpty()) {
    SetSource(flight.ChangedImageAfterReachingTarget);
    // A new picture starts from the default pose, while an unchanged one goes on from where its
    // keys have left it.
    Animate({}, flight.arrivalKeys, 1);
  } else if (!flight.arrivalKeys.empty()) {
    Animate(Pose(), flight.arrivalKeys, 1);
  }
}

}  // namespace hearts

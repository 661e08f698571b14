// An emoji on the table, and the layers that it is made of. Its offset is its centre on the canvas.
#pragma once

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "table/emoji/emoji_pose.h"

namespace hearts {

class EmojiPart : public Picture {
  Q_OBJECT

 public:
  explicit EmojiPart(const EmojiLayer& layer);

  // In canvas units.
  HEARTS_PROPERTY(double, size, Size, 0)
  HEARTS_PROPERTY(double, stretch, Stretch, 1)

  void Play();

 protected:
  const EmojiLayer& Layer() const { return _layer; }
  const EmojiPose& Pose() const { return _pose; }
  // Replaces the keys that are playing.
  void Animate(const EmojiPose& from, const std::vector<EmojiKey>& keys, int passes);
  // Moves the point around which it is posed.
  void SetOrigin(QPointF origin);

 private:
  void Strike(const EmojiPose& pose);

  EmojiLayer _layer;
  EmojiPose _pose;
  QPointF _origin;
  Handle _animation;
};

class PlayedEmoji : public Element {
  Q_OBJECT

 public:
  PlayedEmoji(const EmojiDataGameObject& emoji, QPointF sender, QPointF receiver);

  // Fades at the end of the emoji's life, which leaves the emoji's own opacity to the dimming.
  HEARTS_PART(Element, body)
  HEARTS_EXPOSE(parts)
  ObjectList<EmojiPart> parts;

  // Plays the animation, after the journey to the receiver if the emoji has two steps.
  void Play();
  void DestroyAfterLifetime();

  const QPointF finalPositionOfMovingObjects;

 private:
  void PlayMainAnimation();

  EmojiDataGameObject _emoji;
};

// A layer that flies on to the receiver by itself.
class MovingObjectOfEmoji : public EmojiPart, public Singleton<MovingObjectOfEmoji> {
 public:
  MovingObjectOfEmoji(const EmojiLayer& layer, const PlayedEmoji& parentEmoji)
      : EmojiPart(layer), _parentEmoji(parentEmoji) {}

 protected:
  void OnCreated() override { StartTask(GoToDestination(Layer().moving.value_or(EmojiFlight()))); }

 private:
  Task GoToDestination(EmojiFlight flight);

  const PlayedEmoji& _parentEmoji;
};

}  // namespace hearts

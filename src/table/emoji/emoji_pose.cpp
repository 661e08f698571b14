/*
 * Works out a layer's pose at a given time from its list of keys. After applies in full the keys
 * that have been reached, then blends part of the way toward the next one with that key's easing.
 */
#include "table/emoji/emoji_pose.h"

#include <algorithm>

#include "platform/core/tween.h"

namespace hearts {
namespace {

Ease EaseOf(const EmojiKey& key) {
  if (key.ease == "linear") return Ease::Linear;
  if (key.ease == "in") return Ease::InQuad;
  if (key.ease == "out") return Ease::OutCubic;
  if (key.ease == "back") return Ease::OutBack;
  return Ease::InOutSine;
}

EmojiPose Toward(const EmojiPose& from, const EmojiKey& key, double progress) {
  const auto blend = [progress](double value, std::optional<float> target) {
    return target ? Lerp<double>(value, *target, progress) : value;
  };
  // The "back" easing overshoots its target, so a blend can leave the range of its end values;
  // stretch and opacity are held within bounds for that reason.
  constexpr double kLeastStretch = 0.1;
  return {.x = blend(from.x, key.x),
          .y = blend(from.y, key.y),
          .scale = blend(from.scale, key.scale),
          .stretch = std::max(blend(from.stretch, key.stretch), kLeastStretch),
          .rotation = blend(from.rotation, key.rotation),
          .opacity = std::clamp(blend(from.opacity, key.opacity), 0.0, 1.0)};
}

}  // namespace

// With keys x = 10 at 0.5 and x = 20 at 1.0, both on the default easing, 0.75 seconds gives
// progress 0.25 / 0.5 = 0.5 and x = 15. A key at 0 sets the starting pose, and after the last key
// its pose stays.
EmojiPose EmojiPose::After(std::span<const EmojiKey> keys, double seconds) const {
  EmojiPose pose = *this;
  double reachedAt = 0;
  for (const EmojiKey& key : keys) {
    if (seconds < key.at) {
      const double progress = (seconds - reachedAt) / (key.at - reachedAt);
      return Toward(pose, key, QEasingCurve(EaseOf(key)).valueForProgress(progress));
    }
    pose = Toward(pose, key, 1);
    reachedAt = key.at;
  }
  return pose;
}

}  // namespace hearts

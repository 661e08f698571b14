/*
 * Checks a freshly read emoji list and resolves its pictures. `Prepare` goes down from the list to
 * each emoji, its layers and a layer's own flight, and the first check that fails rejects the
 * whole list. Pictures are resolved in place along the way, so a rejected list may be left half
 * resolved.
 */
#include "foundation/content/emoji_data.h"

#include <algorithm>

namespace hearts {
namespace {

constexpr std::size_t kMaxEmoji = 100;
constexpr std::size_t kMaxLayers = 48;
constexpr float kMaxSeconds = 30;
constexpr float kMaxLength = 20;
constexpr float kMaxSize = 6;
constexpr float kMaxFactor = 10;
constexpr float kMaxDegrees = 36000;

// False for NaN, too.
bool Within(std::optional<float> value, float min, float max) {
  // An absent value passes, since a key may leave it out, and both bounds are inclusive.
  return !value || (*value >= min && *value <= max);
}

bool IsTime(float seconds) { return Within(seconds, 0, kMaxSeconds); }
bool IsLength(std::optional<float> length) { return Within(length, -kMaxLength, kMaxLength); }
bool IsAngle(std::optional<float> degrees) { return Within(degrees, -kMaxDegrees, kMaxDegrees); }

bool AreSound(const std::vector<EmojiKey>& keys) {
  const auto sound = [](const EmojiKey& key) {
    // Stretch runs from 0.1 to 10 and so excludes zero, which scale may be.
    return IsTime(key.at) && IsLength(key.x) && IsLength(key.y) && IsAngle(key.rotation) &&
           Within(key.scale, 0, kMaxFactor) && Within(key.stretch, 1 / kMaxFactor, kMaxFactor) &&
           Within(key.opacity, 0, 1);
  };
  // Keys may share a time but not go back: 0, 0.5, 0.5 passes, and 0.5, 0.2 does not. No keys at
  // all pass too.
  return std::ranges::all_of(keys, sound) && std::ranges::is_sorted(keys, {}, &EmojiKey::at);
}

bool PrepareFlight(EmojiFlight& flight, const ContentItem& item) {
  return item.Resolve(flight.ChangedImageAfterReachingTarget) && IsTime(flight.durationToReach) &&
         IsTime(flight.waitBeforeMoving) && AreSound(flight.arrivalKeys);
}

bool PrepareLayer(EmojiLayer& layer, const ContentItem& item) {
  return item.Resolve(layer.picture) && Within(layer.size, 0, kMaxSize) && IsTime(layer.delay) &&
         layer.repeat >= 1 && AreSound(layer.keys) &&
         (!layer.moving || PrepareFlight(*layer.moving, item));
}

bool PrepareEmoji(EmojiDataGameObject& emoji, const ContentItem& item) {
  const auto prepare = [&item](EmojiLayer& layer) { return PrepareLayer(layer, item); };
  // The count is tested before the layers are walked, so an emoji with 49 layers fails without
  // their pictures being resolved.
  return item.Resolve(emoji.emojiPreviewImage) && emoji.Price >= 0 && IsTime(emoji.EmojiDuration) &&
         IsTime(emoji.DurationOfTwoStep) && IsLength(emoji.DistanceFromPlayer.x) &&
         IsLength(emoji.DistanceFromPlayer.y) && IsAngle(emoji.flightSpin) &&
         emoji.layers.size() <= kMaxLayers && std::ranges::all_of(emoji.layers, prepare);
}

}  // namespace

bool EmojiListScirptableObject::Prepare(const ContentItem& item) {
  const auto prepare = [&item](EmojiDataGameObject& emoji) { return PrepareEmoji(emoji, item); };
  return EmojiInUse.size() <= kMaxEmoji && std::ranges::all_of(EmojiInUse, prepare);
}

}  // namespace hearts

// The emoji list as content: each emoji's price, and its animation as layers of pictures that move
// through key poses. Lengths are in table units, y up; times are seconds of game time.
#pragma once

#include <optional>
#include <vector>

#include "platform/services/content_service.h"

namespace hearts {

struct EmojiOffset {
  float x = 0;
  float y = 0;

  bool operator==(const EmojiOffset&) const = default;
  HEARTS_RECORD(x, y)
};

// A pose to be reached at a time. What it leaves out stays as the key before had it.
struct EmojiKey {
  float at = 0;
  std::optional<float> x = {};
  std::optional<float> y = {};
  std::optional<float> scale = {};
  // Above 1 is wider and flatter.
  std::optional<float> stretch = {};
  // Degrees, clockwise.
  std::optional<float> rotation = {};
  std::optional<float> opacity = {};
  // The way there: "linear", "in", "out" or "back"; anything else is smooth at both ends.
  QString ease = {};

  bool operator==(const EmojiKey&) const = default;
  HEARTS_RECORD(at, x, y, scale, stretch, rotation, opacity, ease)
};

// How a layer flies on to the receiver by itself.
struct EmojiFlight {
  float durationToReach = 0;
  float waitBeforeMoving = 0;
  Sprite ChangedImageAfterReachingTarget = {};
  // Take over from the layer's own keys on arrival.
  std::vector<EmojiKey> arrivalKeys = {};

  bool operator==(const EmojiFlight&) const = default;
  HEARTS_RECORD(durationToReach, waitBeforeMoving, ChangedImageAfterReachingTarget, arrivalKeys)
};

struct EmojiLayer {
  Sprite picture;
  float size = 1;
  // A layer with a delay is hidden until that long after the animation has begun.
  float delay = 0;
  int repeat = 1;
  std::vector<EmojiKey> keys = {};
  std::optional<EmojiFlight> moving = {};

  bool operator==(const EmojiLayer&) const = default;
  HEARTS_RECORD(picture, size, delay, repeat, keys, moving)
};

struct EmojiDataGameObject {
  QString emojiID;
  QString emojiName = {};
  // An emoji without one is not offered.
  Sprite emojiPreviewImage = {};
  bool ForSelfOnly = false;
  // Plays at the sender; any other first travels to the receiver.
  bool IsOneStepEmoji = false;
  int Price = 0;
  bool currencyIsGem = false;
  float DurationOfTwoStep = 0;
  EmojiOffset DistanceFromPlayer = {};
  float EmojiDuration = 5;
  // Degrees that it turns while it travels.
  float flightSpin = 0;
  // From the back to the front.
  std::vector<EmojiLayer> layers = {};

  bool operator==(const EmojiDataGameObject&) const = default;
  HEARTS_RECORD(emojiID, emojiName, emojiPreviewImage, ForSelfOnly, IsOneStepEmoji, Price,
                currencyIsGem, DurationOfTwoStep, DistanceFromPlayer, EmojiDuration, flightSpin,
                layers)
};

using EmojiList = std::vector<EmojiDataGameObject>;

struct EmojiListScirptableObject {
  EmojiList EmojiInUse;

  // Resolves the pictures. False if a picture is unknown or a number is out of bounds.
  bool Prepare(const ContentItem& item);

  HEARTS_RECORD(EmojiInUse)
};

}  // namespace hearts

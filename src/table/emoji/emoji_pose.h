// How one layer of an emoji stands at a moment of its animation.
#pragma once

#include <QPointF>
#include <span>

#include "foundation/content/emoji_data.h"

namespace hearts {

inline constexpr double kCanvasUnitsPerEmojiUnit = 72;

// From table units, y up, to canvas units, y down.
inline QPointF EmojiToCanvas(double x, double y) {
  return QPointF(x, -y) * kCanvasUnitsPerEmojiUnit;
}

struct EmojiPose {
  double x = 0;
  double y = 0;
  double scale = 1;
  double stretch = 1;
  double rotation = 0;
  double opacity = 1;

  // The pose `seconds` into `keys`, played from this one.
  EmojiPose After(std::span<const EmojiKey> keys, double seconds) const;
};

}  // namespace hearts

/*
 * Brings the item from an offset at one side to its place while its scale goes to full size.
 * Disabling puts it back at the start, ready for the next showing.
 */
#include "ui/effects/slide_effect.h"

namespace hearts {
namespace {

constexpr double kFirstDelaySeconds = 0.1;

}  // namespace

void SlideEffect::SetValues(SlideDirection slideFrom, double duration, double distance,
                            double startScale) {
  _slideFrom = slideFrom;
  _duration = duration;
  _slideDistance = distance;
  _startScaleFactor = startScale;
}

// Y grows downwards, so with a distance of 5 `FromTop` gives (0, -5).
QPointF SlideEffect::CalculateOffset() const {
  switch (_slideFrom) {
    case FromLeft:
      return {-SlideDistance(), 0};
    case FromRight:
      return {SlideDistance(), 0};
    case FromTop:
      return {0, -SlideDistance()};
    case FromBottom:
      return {0, SlideDistance()};
  }
  return {};
}

void SlideEffect::Reset() {
  SetOffset(CalculateOffset());
  SetScale(kFullSize * StartScaleFactor());
}

void SlideEffect::OnEnabled() {
  if (std::exchange(_shownBefore, true)) {
    Slide();
  } else {
    WhileEnabled().CallAfter(kFirstDelaySeconds, [this] { Slide(); });
  }
}

void SlideEffect::Slide() {
  // Only the offset is set here; the reduced starting scale comes from `Reset()`, which has not
  // yet run at the first showing.
  SetOffset(CalculateOffset());
  MoveTo({}, Duration()).Delayed(Delay()).Unscaled().Start(WhileEnabled());
  ScaleTo(kFullSize, Duration()).Unscaled().Start(WhileEnabled());
}

}  // namespace hearts

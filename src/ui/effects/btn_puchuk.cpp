/*
 * Plays a run of scale stages on each press and release, and tests touches against the button's
 * unsquashed shape.
 */
#include "ui/effects/btn_puchuk.h"

namespace hearts {

BtnPuchuk::BtnPuchuk() { connect(this, &BtnPuchuk::pressedChanged, this, &BtnPuchuk::Play); }

// The point arrives in the squashed item's own coordinates, so scaling it about the centre
// restores its place on screen. On a button 100 wide at scale 0.85, a finger 49 from the centre
// reads as about 57.6; multiplied back it is 49, still inside.
bool BtnPuchuk::contains(const QPointF& point) const {
  if (!HasTarget()) return false;
  const QRectF button = Target().boundingRect();
  const QPointF away = point - button.center();
  return button.contains(button.center() +
                         QPointF(away.x() * Scale().width(), away.y() * Scale().height()));
}

void BtnPuchuk::Play() {
  static const std::vector<ScaleStage> kPress{
      {{0.85, 0.9}, 0.16}, {{0.9, 0.95}, 0.05}, {{0.87, 0.92}, 0.06},
      {{0.85, 0.9}, 0.06}, {{0.9, 1}, 0.03},    {{0.87, 0.92}, 0.05},
  };
  static const std::vector<ScaleStage> kRelease{
      {{0.95, 1}, 0.08}, {{1, 1.1}, 0.03},     {{0.97, 1.02}, 0.08}, {{0.95, 1}, 0.03},
      {{1, 1.1}, 0.05},  {{0.97, 1.02}, 0.03}, {{1, 1}, 0.01},
  };
  if (!IsRunning()) return;
  WhileEnabled().StopAll();
  // ScaleThrough takes the current scale as its start, so both runs begin at full size even when
  // they cut another short. A press ends squashed and stays so until the release, which ends at
  // exactly 1.
  SetScale(kFullSize);
  ScaleThrough(Pressed() ? kPress : kRelease).Start(WhileEnabled());
}

}  // namespace hearts

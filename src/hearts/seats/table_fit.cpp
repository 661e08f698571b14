/*
 * Chooses the camera size by bands of aspect, then moves seats on screens narrower than 1.35.
 */
#include "hearts/seats/table_fit.h"

#include <algorithm>

namespace hearts {

TableFit TableFit::FittedTo(double aspect) const {
  TableFit fit = *this;
  if (aspect >= 1.7) {
    fit.cameraSize = 6;
  } else if (aspect >= 1.6) {
    fit.cameraSize = 6.8;
  } else if (aspect >= 1.33) {
    fit.cameraSize = 7;
  }
  if (aspect >= 1.35) return fit;

  const double rightEdge = fit.cameraSize * aspect;
  const double halfLength = std::max(rightEdge, fit.cameraSize);
  const bool squarish = aspect < 1.2;
  // At aspect 1.34 the camera size is 7, so the right edge is 9.38 and the side seats stand at
  // 4.38 and -4.38.
  const double side = squarish ? rightEdge - halfLength / 4 : rightEdge - 5;
  fit.seats[1] = {side, 0.5};
  fit.seats[3] = {-side, 0.5};
  if (!squarish) fit.seats[2] = {0, fit.cameraSize - 3.5};
  return fit;
}

}  // namespace hearts

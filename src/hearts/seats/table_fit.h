// How much of the world a screen shows, and where that puts the seats. World units, y up.
#pragma once

#include <QPointF>

#include "hearts/rules/vocabulary.h"

namespace hearts {

struct TableFit {
  // This layout on a screen whose width is `aspect` times its height.
  TableFit FittedTo(double aspect) const;

  // Half the height that the camera shows.
  double cameraSize = 0;
  PerSeat<QPointF> seats{};
};

}  // namespace hearts

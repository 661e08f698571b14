// Drives a frame loop from Qt's event loop: at the target frame rate while something moves, else
// only when a call is due. When the game falls still after a spell of movement, the memory that the
// spell freed goes back to the system.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/core/frame_loop.h"

namespace hearts {

class FramePump {
 public:
  explicit FramePump(FrameLoop& loop);

 private:
  void RunFrame();
  void Plan();

  FrameLoop& _loop;
  QTimer _timer;
  QElapsedTimer _sinceFrame;
  int _movingFramesSinceHandBack = 0;
  Owner _listening;
};

}  // namespace hearts

// Holds off the system's screen saver and screen sleep while the game asks for it. The real app
// installs one; without it the system's own sleep setting applies.
#pragma once

namespace hearts {

class ScreenSaver {
 public:
  virtual ~ScreenSaver() = default;

  virtual void KeepAwake(bool awake) = 0;
};

}  // namespace hearts

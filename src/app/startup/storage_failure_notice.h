// Tells the player, once, that progress cannot be saved. It waits for a scene that stays long
// enough for the notice to be read.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

class StorageFailureNotice : public Component {
  Q_OBJECT

 protected:
  void OnCreated() override;

 private:
  void TellIfDue();
};

}  // namespace hearts

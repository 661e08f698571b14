// Tells when the app goes to the background, and when it comes back after more than a moment.
#pragma once

#include "platform/scene/component.h"

namespace hearts {

class AppFocusInformer : public Component {
  Q_OBJECT

 public:
  enum class AppFocusStatus { ForeGround, BackGround };

  static Event<AppFocusStatus>& OnApplicationFocusChanged();

  static void SetLastConnectedTime();
  static void DeleteLastConnectedTime();

  // Forget the time at which an earlier run was left.
  bool RefreshEachSession = true;
  // In seconds; a shorter absence is not a return.
  int MinTimeToBeAway = 5;

 protected:
  void OnStarted() override;

 private:
  void FocusGained() const;
};

}  // namespace hearts

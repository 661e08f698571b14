// Turns the configuration's texts into typed values: once when it starts, and again after each
// fetch. A text that does not parse leaves its value as it was.
//
//   const int seconds = RemoteConfigHelper::Values().FreeSpinTimer;
#pragma once

#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/remote_config/remote_values.h"

namespace hearts {

class RemoteConfigHelper : public RemoteConfigController {
  Q_OBJECT

 public:
  using RemoteConfigController::RemoteConfigController;

  static const RemoteValues& Values();
  // Raised at the end of every parse, whether or not a value has changed.
  static Event<>& ActionConfigDataUpdated();
  // For the rating prompt; raised during each parse that can read them.
  static Event<GameRatingConditionData>& OnRateConditionsParsed();
  static Event<bool>& OnRateResetFlagParsed();

  void UpdateMyConfigData();

 protected:
  void OnStarted() override;
  bool CanRead(const QString& key, const QString& text) const override;

 private:
  template <class T>
  static bool Parse(const QString& text, T& value);
};

}  // namespace hearts

// Ties the meta-game modules to the main menu: keeps the profile's avatar in step with the chosen
// one, pays the welcome coins, and says whether the app needs an update.
#pragma once

#include <optional>

#include "ads/update/game_update_helper.h"
#include "platform/scene/singleton.h"

namespace hearts {

class OrvekOfflinePluginsHelper : public Component,
                                  public UpdateSource,
                                  public Singleton<OrvekOfflinePluginsHelper> {
  Q_OBJECT

 public:
  static constexpr auto Key_firstTime_login = "Key_first_time_login";
  // The welcome amount, for as long as it has not been collected in full.
  static constexpr auto Key_firstTime_login_to_collect = "Key_first_time_login_collected";

  // Moves a new player's coins from the wallet onto the reward panel.
  void GiveFirstTimeLogin();

  EUpdateType GetUpdateRequirement() const override { return _updateTypeRequired; }
  const std::optional<UpdateData>& GetUpdateData() const override { return _updateData; }
  // Without a record the requirement stays as it was.
  void SetUpdateData(const std::optional<UpdateData>& data);

  Event<int> OnFirstCoinCollected;

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void RefreshPlayerData();
  void SuccessFirstReward() const;

  std::optional<UpdateData> _updateData;
  EUpdateType _updateTypeRequired = EUpdateType::noUpgrade;
  bool _firstTimeCalled = true;
};

}  // namespace hearts

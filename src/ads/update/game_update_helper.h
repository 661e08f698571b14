// Asks the player, once in a run, to fetch a newer build. A light update can be put off; a hard one
// cannot.
#pragma once

#include <optional>

#include "foundation/remote_config/records/ad_records.h"
#include "platform/scene/component.h"

namespace hearts {

enum class EUpdateType { noUpgrade, lightUpgrade, hardUpgrade };

// Knows what remote configuration says about newer builds.
class UpdateSource {
 public:
  virtual ~UpdateSource() = default;

  virtual EUpdateType GetUpdateRequirement() const = 0;
  virtual const std::optional<UpdateData>& GetUpdateData() const = 0;
};

class GameUpdateHelper : public Component {
  Q_OBJECT

 public:
  explicit GameUpdateHelper(const UpdateSource& source) : _source(source) {}

  // The action runs at once when no update is due, and otherwise when one is put off.
  void GiveUpdateActionOrContinueLogin(EUpdateType updateTypeRequired,
                                       const Action& actionToDoAfterUpdateCheck);
  static void UpdateApp();

 protected:
  void OnStarted() override;

 private:
  const UpdateSource& _source;
};

}  // namespace hearts

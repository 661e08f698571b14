// Games completed of those started, and games won of those completed, as they stood when it was
// last shown.
#pragma once

#include "ui/widgets/progress_indicator.h"

namespace hearts {

class PlayersStatisticsScripts : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(ProgressIndicator, TotalCompletedIndicator)
  HEARTS_PART(ProgressIndicator, TotalWinIndicator)

  void UpdateGamePlayedStats();

 protected:
  void OnEnabled() override { UpdateGamePlayedStats(); }
};

}  // namespace hearts

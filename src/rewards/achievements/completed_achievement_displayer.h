// The trophy shelf: every unlocked achievement, claimed or not, from the smallest target up.
#pragma once

#include <queue>

#include "platform/scene/object_list.h"
#include "rewards/achievements/achievement_tile.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class CompletedAchievementDisplayer : public PanelWithDotWeen {
  Q_OBJECT

 public:
  CompletedAchievementDisplayer() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(Element, NoDataInfoObject)
  HEARTS_EXPOSE(tiles)
  ObjectList<AchievementTile> tiles;

  void DisplayAchievements();
  void ClosePanelAchievement() { ClosedWithButtonClick(); }
  void MoveObjectsToPool();

 protected:
  void OnEnabled() override { DisplayAchievements(); }
  void OnDisabled() override { MoveObjectsToPool(); }

 private:
  std::queue<AchievementTile*> _achievementTileListUnused;
};

}  // namespace hearts

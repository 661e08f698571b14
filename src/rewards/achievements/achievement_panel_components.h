// The achievements panel. It lists everything that can be claimed, and for each kind of goal the
// next one to work on.
#pragma once

#include <queue>

#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "rewards/achievements/achievement_details_item.h"
#include "ui/messages/loading_panel.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class AchievementPanelComponents : public PanelWithDotWeen,
                                   public Singleton<AchievementPanelComponents> {
  Q_OBJECT

 public:
  AchievementPanelComponents() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_HIDDEN_PART(Element, NoDataInfoObject)
  HEARTS_HIDDEN_PART(LoadingPanel, LoadingPanelScript)
  HEARTS_EXPOSE(ItemList)
  ObjectList<AchievementDetailsItem> ItemList;

  // With an empty store, it asks for the server's list and waits for it a while.
  void DisplayAchievements();
  // The rows go back to the pool once the panel is out of sight.
  void ClosePanelAchievement() { ClosedWithButtonClick(); }
  void MoveObjectsToPool();

  // Real seconds between two rows appearing, and before the first on top of that.
  double Interval = 0.03;
  double Delay = 0;

 protected:
  void OnEnabled() override { DisplayAchievements(); }
  void OnDisabled() override;

 private:
  void WaitForAchievementList();
  void ShowList(const AchievementEntries& entries);
  Task ShowRowsInTurn();

  std::queue<AchievementDetailsItem*> _unusedAchItemObjects;
  Handle _waitingForAchievementList;
  Handle _appearance;
};

}  // namespace hearts

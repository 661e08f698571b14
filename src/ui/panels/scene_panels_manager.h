// Knows which panels of the scene are open, and turns the back key into a request for the exit
// panel while none is.
#pragma once

#include <vector>

#include "platform/scene/singleton.h"
#include "ui/panels/panels_handler_event.h"

namespace hearts {

class ScenePanelsManager : public Component, public Singleton<ScenePanelsManager> {
  Q_OBJECT

 public:
  // The index last handed out, or after a close that of the newest panel still open.
  static int CurrentPanelIndex();

  int GetMyIndex();
  void RemoveThePanelInfo(int index);
  void CloseAllPanels();
  bool IsPanelOpen() const { return !_openPanelIndexList.empty(); }

  void UpdateExitPanelStatus(bool open) { _exitPanelIsOpen = open; }
  bool IsExitPanelOpen() const { return _exitPanelIsOpen; }

  void BackButtonPressed() const;
  static void OpenExitPanel();
  static void CloseCurrentPanel();

 protected:
  void OnCreated() override;

 private:
  std::vector<int> _openPanelIndexList;
  bool _exitPanelIsOpen = false;
};

}  // namespace hearts

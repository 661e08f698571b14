// The events through which panels, their manager and the screens talk.
#pragma once

#include "platform/core/event.h"
#include "platform/core/run.h"

namespace hearts {

class PanelsHandlerEvent {
 public:
  static Event<bool>& ExitPanelOpenStatusEvent() { return Get()._exitPanelOpenStatus; }
  // These two carry a panel's index.
  static Event<int>& InformPanelClose() { return Get()._informPanelClose; }
  static Event<int>& RequestPanelClose() { return Get()._requestPanelClose; }
  static Event<>& SceneIsBeingChangedEvent() { return Get()._sceneIsBeingChanged; }
  static Event<>& OnForceCLoseAllPanels() { return Get()._forceCloseAllPanels; }
  // The back key, while no panel is open.
  static Event<>& OnRequestExitPanelOpen() { return Get()._requestExitPanelOpen; }

 private:
  static PanelsHandlerEvent& Get() { return PerRun<PanelsHandlerEvent>(); }

  Event<bool> _exitPanelOpenStatus;
  Event<int> _informPanelClose;
  Event<int> _requestPanelClose;
  Event<> _sceneIsBeingChanged;
  Event<> _forceCloseAllPanels;
  Event<> _requestExitPanelOpen;
};

}  // namespace hearts

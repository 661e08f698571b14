// What every scene needs for panels, dialogs, toasts and the loading cover. It comes first among
// the scene's parts.
#pragma once

#include "ui/messages/message_panels_handler.h"
#include "ui/messages/toast_message_controller.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {

class SceneOverlays : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(ScenePanelsManager, panels)
  HEARTS_PART(MessagePanelsHandler, messages)
  HEARTS_PART(MessagePanelsLoader, dialogs)
  HEARTS_PART(ToastMessageController, toasts)
};

}  // namespace hearts

// The loading panel of the advertisement manager. It lies above every scene, so it keeps the back
// key from them too.
#pragma once

#include "platform/services/device.h"
#include "ui/messages/loading_panel.h"

namespace hearts {

class AdLoadingCover : public LoadingPanel {
  Q_OBJECT

 protected:
  void OnEnabled() override {
    LoadingPanel::OnEnabled();
    Device::Get().OnBackKeyCaptured.Listen(WhileEnabled(), [this] {
      if (_noInterentSection.IsActive()) _closeButton.Click();
    });
  }
};

}  // namespace hearts

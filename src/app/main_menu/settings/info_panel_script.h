// The about panel, which leads to the privacy policy, the website and the licences.
#pragma once

#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// Opens a page so that the player's return from it shows no app-open advertisement.
void OpenOutsidePage(const QString& addressOrName);

class InfoPanelScript : public PanelWithDotWeen {
  Q_OBJECT

 public:
  InfoPanelScript() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(Button, _privacyPolicyButton)
  HEARTS_PART(Button, _compnayLinkButton)
  HEARTS_PART(Button, _openOSPanelButton)

  static void OpenPolicy();
  static void OpenCompanyLink();
  static void OpenOSLicense();

 protected:
  void OnStarted() override;
};

}  // namespace hearts

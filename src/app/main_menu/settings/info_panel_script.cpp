/*
 * Connects the about panel's three buttons, two to outside pages and one to the licence panel of
 * the main menu.
 */
#include "app/main_menu/settings/info_panel_script.h"

#include "app/main_menu/main_scene_ui_manager.h"
#include "foundation/scenes/advertising.h"
#include "foundation/state/orvek_constants.h"
#include "platform/services/device.h"

namespace hearts {

void OpenOutsidePage(const QString& addressOrName) {
  // The restriction is in place before the player can leave for the page. Without an Advertising
  // link the page still opens.
  if (auto* ads = Link<Advertising>::Get()) ads->RestrictAppOpenAdToShow();
  Device::Get().OpenPage(addressOrName);
}

void InfoPanelScript::OnStarted() {
  _privacyPolicyButton.OnClick.Listen(*this, OpenPolicy);
  _compnayLinkButton.OnClick.Listen(*this, OpenCompanyLink);
  _openOSPanelButton.OnClick.Listen(*this, OpenOSLicense);
}

void InfoPanelScript::OpenPolicy() { OpenOutsidePage(OrvekConstants::Url::PRIVACY_POLICY_URL()); }

void InfoPanelScript::OpenCompanyLink() {
  OpenOutsidePage(OrvekConstants::Url::COMPANY_WEBSITE_LINK());
}

void InfoPanelScript::OpenOSLicense() {
  if (auto* menu = MainSceneUiManager::GetInstance()) menu->ShowOSPanel();
}

}  // namespace hearts

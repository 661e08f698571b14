// The settings button that reopens the consent service's privacy options. It is hidden for a player
// to whom they do not apply.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class GoogleAdmobPrivacyPanelHandler : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(Button, _privacyButton)

  // Unlike a tap on the button, these say nothing to the player when the form fails.
  void ShowPrivacyOptionsForm() { ShowForm(/*askedByPlayer=*/false); }
  void UpdatePrivacyButton() { ShowPrivacyOptionsForm(); }

 protected:
  void OnEnabled() override;

 private:
  void ShowForm(bool askedByPlayer);
  void RefreshButtonStatus();
};

}  // namespace hearts

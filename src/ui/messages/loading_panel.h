// A cover that shows either a loading message or a no-internet notice. It is active while it shows.
#pragma once

#include "ui/localization/loc_text.h"
#include "ui/widgets/loading_animation.h"

namespace hearts {

class LoadingPanel : public Element {
  Q_OBJECT

 public:
  LoadingPanel();

  HEARTS_PART(LoadingAnimation, LoadingAnimationScript)
  HEARTS_PART(LocText, _loadingMessageText, "Loading")
  HEARTS_HIDDEN_PART(Element, _noInterentSection)
  HEARTS_PART(Picture, NoInternetIcon, "Images/catalogue/noInternet")
  // Shown with the no-internet notice, which never closes by itself.
  HEARTS_PART(Button, _closeButton)

  // The message is a key.
  void ShowLoadingPanel(bool show, const QString& message = {}, bool showDots = true);
  void ShowNoInternetMessage(bool show);
  void ShowNoInternetMessageSection(bool show);
  void ShowloadingMessageSection(bool show) { LoadingAnimationScript.SetActive(show); }
  void ShowBlankPanel();
  void HideThePanel() { SetActive(false); }

 private:
  Handle _pulse;
};

}  // namespace hearts

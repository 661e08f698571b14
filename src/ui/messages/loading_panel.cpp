/*
 * Switches one cover between the loading message and the no-internet notice, and pulses the
 * notice's icon. The calls that show a section activate the panel first, because the pulse starts
 * only if the notice is already enabled.
 */
#include "ui/messages/loading_panel.h"

namespace hearts {
namespace {

constexpr double kLowestIconAlpha = 0.8;
constexpr double kFadeSeconds = 1;

}  // namespace

LoadingPanel::LoadingPanel() {
  _closeButton.OnClick.Listen(*this, [this] { HideThePanel(); });
}

void LoadingPanel::ShowLoadingPanel(bool show, const QString& message, bool showDots) {
  SetActive(show);
  if (!show) return;
  ShowloadingMessageSection(true);
  ShowNoInternetMessageSection(false);
  _loadingMessageText.SetLocalizedText(message);
  LoadingAnimationScript.ShowDotText(showDots);
}

void LoadingPanel::ShowNoInternetMessage(bool show) {
  SetActive(show);
  ShowloadingMessageSection(false);
  ShowNoInternetMessageSection(true);
}

void LoadingPanel::ShowNoInternetMessageSection(bool show) {
  _noInterentSection.SetActive(show);
  _pulse.Stop();
  if (!_noInterentSection.IsEnabled()) return;
  // The last pulse may have stopped halfway, so the icon returns to full opacity before it fades
  // to 0.8 and back, a second each way.
  NoInternetIcon.SetOpacity(1);
  _pulse = NoInternetIcon.FadeTo(kLowestIconAlpha, kFadeSeconds)
               .Looped(Tween::kForever, Tween::Repeat::yoyo)
               .Start(WhileEnabled());
}

void LoadingPanel::ShowBlankPanel() {
  ShowloadingMessageSection(false);
  ShowNoInternetMessageSection(false);
}

}  // namespace hearts

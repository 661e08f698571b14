/*
 * Runs the win screen's buttons, message and panel. The result button only closes the panel, while
 * the home button raises `OnExitGame`.
 */
#include "table/banners/win_animation_main_script.h"

#include "platform/core/time.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {

void WinAnimationMainScript::OnCreated() {
  _homeButton.OnClick.Listen(*this, [this] { ExitGame(); });
  _resultButton.OnClick.Listen(*this, [this] { ShowWinAnimation(false); });
}

void WinAnimationMainScript::ShowWinAnimation(bool show) {
  // Normal speed returns on hiding as well as on showing, so no slowed or paused time outlasts the
  // screen.
  Time::SetScale(1);
  _winAnimationPanel.SetActive(show);
  if (auto* audio = MainAudioManager::GetInstance(); audio && show) audio->DimMusic();
}

void WinAnimationMainScript::SetWinMessage(const QString& message) {
  _winMessage.SetText(message);
  _winMessage.SetActive(true);
}

void WinAnimationMainScript::ShowOnlyNewButton(bool showOnlyNewButton) {
  _homeButton.SetActive(true);
  _resultButton.SetActive(!showOnlyNewButton);
}

}  // namespace hearts

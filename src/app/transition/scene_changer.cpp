/*
 * A request fades the image in, loads the scene behind it and leaves a flag set; the new scene's
 * `ResumeScene` then calls `FadeOut`, which spends that flag.
 */
#include "app/transition/scene_changer.h"

#include "foundation/state/orvek_constants.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

constexpr double kFadeGameSeconds = 1;
constexpr double kSettleRealSeconds = 0.1;

}  // namespace

void SceneChanger::ChangeSceneTo(const QString& sceneName) {
  _sceneToLoad = sceneName;
  Time::SetScale(OrvekConstants::GameSpeed());
  if (!_fadeIn.IsRunning() && !_isSceneSmoothlyChanging) _fadeIn = StartTask(FadeIn());
}

Task SceneChanger::FadeIn() {
  FadingImage.SetOpacity(0);
  FadingImage.SetActive(true);
  co_await FadingImage.FadeTo(1, kFadeGameSeconds).Eased(Ease::Linear);
  // Set before the load, as `FadeOut` of the arriving scene reads it and would otherwise hide the
  // image with no fade.
  _isSceneSmoothlyChanging = true;
  Run::Current().Scenes().Load(_sceneToLoad, /*covered=*/true);
}

Task SceneChanger::FadeOut() {
  // With no fade-out owed, the image simply goes at once.
  if (std::exchange(_isSceneSmoothlyChanging, false)) {
    co_await RealSeconds(kSettleRealSeconds);
    while (Run::Current().Scenes().ViewInTheMaking()) co_await NextFrame();
    co_await FadingImage.FadeTo(0, kFadeGameSeconds).Eased(Ease::Linear);
  }
  FadingImage.SetActive(false);
}

void ResumeScene::OnEnabled() {
  if (auto* changer = SceneChanger::GetInstance()) StartTask(changer->FadeOut());
}

}  // namespace hearts

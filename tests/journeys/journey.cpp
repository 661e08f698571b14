#include "journeys/journey.h"

#include "foundation/state/orvek_constants.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

// Until the fade has lifted from a scene that was just loaded.
constexpr double kArrivalSeconds = 1.5;

}  // namespace

void Journey::StartToPrivacyPanel() {
  Launch();
  AnswerGatesUntil([this] { return Sees("AcceptPrivacyPanelButton"); });
}

void Journey::PassTheGates() {
  AnswerGatesUntil([] { return Sessions::SessionCount() > 0; });
}

void Journey::StartToMenu() {
  StartToMenuPopUps();
  ClearPopUps();
}

void Journey::StartToMenuPopUps() {
  Launch();
  AnswerGatesUntil([this] { return SceneName() == SceneNames::MAIN_SCENE; });
  Wait(kArrivalSeconds);
}

void Journey::ClearPopUps() {
  const bool cleared = WaitUntil([this] {
    if (!ScenePanelsManager::GetInstance()->IsPanelOpen() && CanTap("_settingPanelBtn"))
      return true;
    for (const char* answer : {"RewardCollect", "_closeButton", "ClosePanelBtn"}) {
      if (CanTap(answer)) Tap(answer);
    }
    Wait(0.3);
    return false;
  });
  if (!cleared) throw ScreenError("Something stays open over the menu");
}

void Journey::AnswerGatesUntil(const std::function<bool()>& arrived) {
  constexpr double kStepSeconds = 0.1;
  constexpr int kMaxSteps = 300;
  for (int step = 0; step < kMaxSteps; ++step) {
    Wait(kStepSeconds);
    if (arrived()) return;
    for (const char* accept : {"ConsentAccept", "AcceptPrivacyPanelButton"}) {
      if (CanTap(accept)) Tap(accept);
    }
  }
  throw ScreenError("The start went no further than " + SceneName());
}

}  // namespace hearts

/*
 * Brings the app from its launch to the menu and on to a table by looking at the screen, tapping
 * what is there and looking again after a short wait. The start answers the consent and privacy
 * gates until the wanted place is reached, and whatever greets the player there is cleared
 * afterwards. Each of these loops has a limit.
 */
#include "journeys/journey.h"

#include "foundation/state/orvek_constants.h"
#include "table/cities/scroll_list_helper.h"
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
  // Taps whatever is open, and looks again a little later.
  const auto cleared = [this] {
    // Both are needed: a panel can be open without covering the button, and the button can be out
    // of reach with no panel open.
    if (!ScenePanelsManager::GetInstance()->IsPanelOpen() && CanTap("_settingPanelBtn"))
      return true;
    for (const char* answer : {"RewardCollect", "_closeButton", "ClosePanelBtn",
                               "CloseLuckyWheelPanelBtn", "BtnNotNow"}) {
      if (CanTap(answer)) Tap(answer);
    }
    if (Sees("LevelUpUi") || Sees("PanelCompensationReward")) {
      if (CanTap("BtnCollect")) Tap("BtnCollect");
    }
    Wait(0.3);
    return false;
  };
  Await("the menu with nothing open over it", cleared, 60);
}

void Journey::CentreTable(int index) {
  // Long enough for the list's own move after the welcome, too.
  Wait(2);
  const auto& list = *Run::Current().Scenes().Find<ScrollListHelper>();
  // Moves one card at a time, from 0 to 2 by tapping 1 and then 2. The number of cards limits the
  // steps, so a list that does not move cannot hold the loop.
  for (int step = 0; step < list.Cards.Count() && list.GetNearestItem() != index; ++step) {
    const int nearest = list.GetNearestItem();
    Tap(list.Item(nearest + (index > nearest ? 1 : -1)).objectName());
    Wait(0.5);
  }
}

void Journey::EnterTable(int index) {
  CentreTable(index);
  Tap("City_" + QString::number(index));
  Await(
      "the table to open", [this] { return SceneName() == SceneNames::GAME_SCENE; }, 10);
  Wait(kArrivalSeconds);
}

void Journey::AnswerGatesUntil(const std::function<bool()>& arrived) {
  // 300 steps of 0.1 seconds give the start 30 seconds before it throws.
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

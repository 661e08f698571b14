/*
 * Follows one scene change from the transition scene's text to the main scene, where the fading
 * image must still be visible on arrival and inactive 1.2 seconds later.
 */
#include "app/transition/scene_changer.h"
#include "foundation/scenes/orvek_util.h"
#include "journeys/journey.h"

namespace hearts {
namespace {

TEST_F(Journey, ASceneChangeFadesThroughTheTransitionScene) {
  Launch();
  Frame();
  OrvekUtil::LoadMainScene(GameActionsEnum::none);
  Wait(0.15);
  Picture("transition");
  EXPECT_TRUE(Sees("Shuffling the cards"));

  ASSERT_TRUE(WaitUntil([this] { return SceneName() == OrvekConstants::SceneNames::MAIN_SCENE; }));
  EXPECT_TRUE(Sees("FadingImage"));
  Wait(1.2);
  EXPECT_FALSE(SceneChanger::GetInstance()->FadingImage.IsActive());
}

}  // namespace
}  // namespace hearts

/*
 * Chooses an avatar in one run and expects it in the profile a tenth of a second into the next.
 */
#include "economy/avatars/avatars.h"
#include "economy/profile/profile.h"
#include "journeys/journey.h"

namespace hearts {
namespace {

TEST_F(Journey, TheProfileHasItsAvatarBeforeAnyMenuIsShown) {
  Launch();
  Avatars::SetAvatarSelection("avatar-3");
  Launch();
  Wait(0.1);
  EXPECT_EQ(Profile::MySprite(), "Images/avatars/3");
}

}  // namespace
}  // namespace hearts

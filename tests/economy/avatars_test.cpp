/*
 * Checks the packaged avatars, the ids that the catalogue gives out and the player's choice. That
 * choice is held both in the running game and in storage, and a restart tells the two apart.
 */
#include "economy/avatars/avatars.h"

#include "support/test_run.h"

namespace hearts {
namespace {

using AvatarsTest = RunTest;

TEST_F(AvatarsTest, EveryPackagedAvatarHasItsPicture) {
  EXPECT_GE(Avatars::GetAvatars().size(), 12U);
  for (const auto& avatar : Avatars::GetAvatars()) {
    EXPECT_TRUE(Assets::HasPicture(avatar->avatarSprite)) << avatar->id.toStdString();
  }
}

TEST_F(AvatarsTest, AMissingPictureDoesNotShiftTheIds) {
  // The empty path yields no avatar but still uses up index 1, so "c" becomes avatar-2. With a
  // single name in the list, that avatar is named by its id.
  const AvatarList list = AvatarDataListObj{{"a", "", "c"}, {"Ada"}}.MakeList();
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0]->name, "Ada");
  EXPECT_EQ(list[1]->id, "avatar-2");
  EXPECT_EQ(list[1]->name, "avatar-2");
}

TEST_F(AvatarsTest, TheChoiceSurvivesARestartAndAnUnknownId) {
  EXPECT_EQ(Avatars::GetSelectedAvatar(), nullptr);
  QStringList heard;
  Avatars::OnAvatarSelected().Listen(owner, [&](const AvatarData& one) { heard << one.id; });

  Avatars::SetDefaultAvatarInUse();
  Avatars::SetAvatarSelection("avatar-3");
  Avatars::SetAvatarSelection("nobody", {}, [&](const QString& error) { heard << error; });
  EXPECT_THAT(heard,
              testing::ElementsAre("avatar-0", "avatar-3", "Provided avatar id nobody not found."));
  // The unknown id clears the choice of this run but leaves the stored avatar-3 alone.
  EXPECT_EQ(Avatars::GetSelectedAvatar(), nullptr);

  Restart();
  ASSERT_NE(Avatars::GetSelectedAvatar(), nullptr);
  EXPECT_EQ(Avatars::GetSelectedAvatar()->id, "avatar-3");
}

TEST_F(AvatarsTest, AnAddedAvatarGetsAPrefixedIdAndIsKeptOnce) {
  const std::size_t packaged = Avatars::GetAvatars().size();
  // The empty id is numbered by the size of the list, "fox" gains the prefix, and "avatar-fox"
  // then matches it and adds nothing.
  for (const char* id : {"", "fox", "avatar-fox"}) Avatars::AddNewAvatar("picture", id);

  ASSERT_EQ(Avatars::GetAvatars().size(), packaged + 2);
  EXPECT_EQ(Avatars::GetAvatars()[packaged]->id, QString("avatar-%1").arg(packaged));
  EXPECT_EQ(Avatars::GetAvatars().back()->id, "avatar-fox");
}

}  // namespace
}  // namespace hearts

// The avatars that the player can choose from, and the choice. The module starts on first use. Only
// the choice is stored: avatars that are added or removed are so for this run.
#pragma once

#include "economy/avatars/avatar_data.h"

namespace hearts {

struct Avatars {
  static void Init(bool triggerUpdateAvatar);
  static void RemoveAllListeners();

  static const AvatarList& GetAvatars();
  // Null while none is chosen.
  static const AvatarData* GetSelectedAvatar();
  // An unknown id unselects every avatar but leaves the stored choice as it was.
  static void SetAvatarSelection(const QString& avatarId,
                                 const std::function<void(const AvatarData&)>& onSuccess = {},
                                 const std::function<void(const QString&)>& onFailed = {});
  static void SetDefaultAvatarInUse();
  static void AvatarIsNotInUse();
  // With this flag set and no choice stored, a run starts with the first avatar.
  static bool AvatarIsInUse();
  static void SetAvatarInUseStatus(bool avatarIsInUse);

  // An id that is already in the catalogue is not added again.
  static void AddNewAvatar(const std::shared_ptr<AvatarData>& newData);
  static void AddNewAvatar(const Sprite& avatarSprite, const QString& avatarId);
  static void AddAvatars(const AvatarList& avatarList);
  static void RemoveAvatarData(const AvatarData& dataToRemove);

  static Event<AvatarData>& OnAvatarSelected();
  static Event<AvatarList>& OnAvatarListUpdated();
};

}  // namespace hearts

/*
 * Turns the configured pictures and names into avatar records with ids taken from list positions.
 */
#include "economy/avatars/avatar_data.h"

namespace hearts {

AvatarList AvatarDataListObj::MakeList() const {
  AvatarList avatars;
  for (std::size_t index = 0; index < avatarSprites.size(); ++index) {
    if (avatarSprites[index].isEmpty()) continue;
    // Pictures {a, empty, c} give `avatar-0` and `avatar-2`, so blanking one keeps the others'
    // ids.
    const QString id = AvatarData::kIdPrefix + QString::number(index);
    const bool named = index < avatarNames.size() && !avatarNames[index].isEmpty();
    avatars.push_back(
        std::make_shared<AvatarData>(id, avatarSprites[index], named ? avatarNames[index] : id));
  }
  return avatars;
}

}  // namespace hearts

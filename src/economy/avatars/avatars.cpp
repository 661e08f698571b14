/*
 * Keeps one catalogue for each run, filled from an asset, and marks at most one avatar in it as
 * selected. Access goes through `Catalogue`, which initializes on demand, so callers need no
 * set-up call. A choice passes through `SelectOnly`, which updates every avatar's flag, and is
 * then stored in the preferences and announced. Changes to the list announce the whole list
 * instead.
 */
#include "economy/avatars/avatars.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto KEY_AVATAR_SELECTED = "key_avatar_selected";
constexpr auto KEY_Avatar_In_Use_Status = "KEY_Avatar_In_Use_Status";

struct AvatarManager {
  bool initialized = false;
  AvatarList avatars;
  Event<AvatarData> OnAvatarSelected;
  Event<AvatarList> OnAvatarListUpdated;
};

AvatarList& Catalogue() {
  Avatars::Init(false);
  return PerRun<AvatarManager>().avatars;
}

void InformAvatarListUpdated() { Avatars::OnAvatarListUpdated().Raise(Catalogue()); }

bool HasId(const std::shared_ptr<AvatarData>& avatar) { return avatar && !avatar->id.isEmpty(); }

// Returns null when no avatar has the id, and by then all are unselected. An empty id is thus the
// way to clear the selection.
std::shared_ptr<AvatarData> SelectOnly(const QString& id) {
  std::shared_ptr<AvatarData> chosen;
  // A copy, as a listener may change the catalogue.
  for (const auto& avatar : AvatarList(Catalogue())) {
    if (avatar->id == id) chosen = avatar;
    avatar->SetSelected(avatar->id == id);
  }
  return chosen;
}

}  // namespace

void Avatars::Init(bool triggerUpdateAvatar) {
  auto& manager = PerRun<AvatarManager>();
  // Marked before the work is done, because `SelectOnly` and the update below come back here
  // through `Catalogue` and would otherwise recurse without end.
  if (std::exchange(manager.initialized, true)) return;
  if (const auto asset = Assets::Load<AvatarDataListObj>("AvatarDataListObj")) {
    manager.avatars = asset->MakeList();
  }
  QString chosen = Preferences::GetString(KEY_AVATAR_SELECTED);
  // This fallback selects the first avatar in memory only; nothing is written to the preferences.
  if (chosen.isEmpty() && AvatarIsInUse() && !manager.avatars.empty()) {
    chosen = manager.avatars.front()->id;
  }
  SelectOnly(chosen);
  if (triggerUpdateAvatar) InformAvatarListUpdated();
}

void Avatars::RemoveAllListeners() {
  OnAvatarSelected().Clear();
  OnAvatarListUpdated().Clear();
}

const AvatarList& Avatars::GetAvatars() { return Catalogue(); }

const AvatarData* Avatars::GetSelectedAvatar() {
  const auto found = std::ranges::find_if(Catalogue(), &AvatarData::IsSelected);
  return found == Catalogue().end() ? nullptr : found->get();
}

void Avatars::SetAvatarSelection(const QString& avatarId,
                                 const std::function<void(const AvatarData&)>& onSuccess,
                                 const std::function<void(const QString&)>& onFailed) {
  if (const auto chosen = SelectOnly(avatarId)) {
    // Stored before anyone is told, so a callback or listener that reads the preference finds the
    // new choice.
    Preferences::SetString(KEY_AVATAR_SELECTED, avatarId);
    if (onSuccess) onSuccess(*chosen);
    OnAvatarSelected().Raise(*chosen);
  } else if (onFailed) {
    onFailed(Catalogue().empty() ? QString("There is no avatar data to update")
                                 : QString("Provided avatar id %1 not found.").arg(avatarId));
  }
}

void Avatars::SetDefaultAvatarInUse() {
  if (!Catalogue().empty()) SetAvatarSelection(Catalogue().front()->id);
}

void Avatars::AvatarIsNotInUse() {
  SelectOnly({});
  Preferences::DeleteKey(KEY_AVATAR_SELECTED);
  SetAvatarInUseStatus(false);
  InformAvatarListUpdated();
}

bool Avatars::AvatarIsInUse() { return Preferences::GetFlag(KEY_Avatar_In_Use_Status); }

void Avatars::SetAvatarInUseStatus(bool avatarIsInUse) {
  Preferences::SetFlag(KEY_Avatar_In_Use_Status, avatarIsInUse);
}

void Avatars::AddNewAvatar(const std::shared_ptr<AvatarData>& newData) {
  if (HasId(newData)) AddAvatars({newData});
}

void Avatars::AddNewAvatar(const Sprite& avatarSprite, const QString& avatarId) {
  if (avatarSprite.isEmpty()) return;
  QString id = avatarId.isEmpty() ? QString::number(Catalogue().size()) : avatarId;
  // "gold" becomes "avatar-gold", while "avatar-gold" stays as it is.
  if (!id.contains(AvatarData::kIdPrefix)) id.prepend(AvatarData::kIdPrefix);
  AddNewAvatar(std::make_shared<AvatarData>(id, avatarSprite));
}

void Avatars::AddAvatars(const AvatarList& avatarList) {
  if (avatarList.empty()) return;
  for (const auto& avatar : avatarList) {
    const auto isSame = [&](const auto& known) { return known->id == avatar->id; };
    // Each check sees the avatars added just before it, so a repeated id within the given list is
    // dropped too.
    if (HasId(avatar) && std::ranges::none_of(Catalogue(), isSame)) Catalogue().push_back(avatar);
  }
  InformAvatarListUpdated();
}

void Avatars::RemoveAvatarData(const AvatarData& dataToRemove) {
  if (dataToRemove.id.isEmpty()) return;
  // The id is copied, as `dataToRemove` may itself belong to the catalogue and be destroyed during
  // the erasure.
  std::erase_if(Catalogue(), [id = dataToRemove.id](const auto& one) { return one->id == id; });
  InformAvatarListUpdated();
}

Event<AvatarData>& Avatars::OnAvatarSelected() { return PerRun<AvatarManager>().OnAvatarSelected; }

Event<AvatarList>& Avatars::OnAvatarListUpdated() {
  return PerRun<AvatarManager>().OnAvatarListUpdated;
}

}  // namespace hearts

// One avatar, and the configuration asset from which the catalogue of avatars is built.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/storage/assets.h"

namespace hearts {

class AvatarData {
 public:
  static constexpr auto kIdPrefix = "avatar-";

  AvatarData(QString avatarId, Sprite sprite, QString displayName = {})
      : id(std::move(avatarId)), name(std::move(displayName)), avatarSprite(std::move(sprite)) {}

  bool IsSelected() const { return _selected; }
  void SetSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) OnSelected.Raise(selected);
  }

  QString id;
  QString name;
  Sprite avatarSprite;
  Event<bool> OnSelected;

 private:
  bool _selected = false;
};

using AvatarList = std::vector<std::shared_ptr<AvatarData>>;

// An avatar's stored id is its picture's index here, so the list may only grow at its end.
struct AvatarDataListObj {
  std::vector<Sprite> avatarSprites;
  std::vector<QString> avatarNames;

  HEARTS_RECORD(avatarSprites, avatarNames)

  // An empty picture leaves a gap in the ids; an avatar without a name is named by its id.
  AvatarList MakeList() const;
};

}  // namespace hearts

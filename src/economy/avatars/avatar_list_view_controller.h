// The grid from which the player chooses an avatar, and its cells.
#pragma once

#include "economy/avatars/avatar_data.h"
#include "ui/lists/item_list_controller.h"

namespace hearts {

// The pace of an animation that a view plays.
class AnimationSpeedController : public Component {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(double, speedFactor, SpeedFactor, 1)
};

class AvatarView : public Element {
  Q_OBJECT

 public:
  using SelectedCallback = std::function<void(const AvatarData&)>;

  HEARTS_PART(Button, ProfileButton)
  HEARTS_PART(Picture, ProfileImage)
  HEARTS_HIDDEN_PART(Element, SelectionIndicator)
  HEARTS_PART(AnimationSpeedController, SelectionAnimation)
  HEARTS_PROPERTY(QString, name, Name)

  void SetData(const std::shared_ptr<AvatarData>& data, const SelectedCallback& onSelected);
  void SetImage(const Sprite& sprite) { ProfileImage.SetSource(sprite); }
  void SetSelection(bool isSelected) { SelectionIndicator.SetActive(isSelected); }

 private:
  // What ties the cell to its present record.
  Owner _binding;
};

class AvatarListViewController
    : public ItemListController<std::shared_ptr<AvatarData>, AvatarView> {
  Q_OBJECT

 public:
  void LoadData(const AvatarList& avatarList);

 protected:
  void OnEnabled() override;

 private:
  void ItemsLoaded();
};

}  // namespace hearts

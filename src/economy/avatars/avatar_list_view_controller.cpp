/*
 * Enabling the grid loads the catalogue into its cells; a click goes to `Avatars`, whose selection
 * events then switch the indicators.
 */
#include "economy/avatars/avatar_list_view_controller.h"

#include "economy/avatars/avatars.h"

namespace hearts {
namespace {

void OnItemSelected(const AvatarData& selected) { Avatars::SetAvatarSelection(selected.id); }

}  // namespace

void AvatarView::SetData(const std::shared_ptr<AvatarData>& data,
                         const SelectedCallback& onSelected) {
  // Cells are bound again on each load. Without this, the previous avatar would still switch this
  // indicator and one click would report two avatars.
  _binding.StopAll();
  data->OnSelected.Listen(_binding, [this](bool isSelected) { SetSelection(isSelected); });
  ProfileButton.OnClick.Listen(_binding, [data, onSelected] { onSelected(*data); });
  SetName(data->name);
  SetImage(data->avatarSprite);
  SetSelection(data->IsSelected());
}

void AvatarListViewController::OnEnabled() {
  ItemListController::OnEnabled();
  LoadData(Avatars::GetAvatars());
}

void AvatarListViewController::LoadData(const AvatarList& avatarList) {
  ManageTheList(avatarList, [this] { ItemsLoaded(); });
}

void AvatarListViewController::ItemsLoaded() {
  std::size_t index = 0;
  for (AvatarView* cell : ViewItemList.Items()) {
    // Cells beyond the data are hidden and keep `index` where it is.
    cell->SetActive(index < DataList.size());
    if (cell->IsActive()) cell->SetData(DataList[index++], OnItemSelected);
  }
}

}  // namespace hearts

// A small reward tile that dresses itself from one reward line. Its view is `RewardIconView`.
#pragma once

#include "economy/reward_views/reward_icon_ui.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/records/reward_records.h"
#include "foundation/scenes/orvek_util.h"

namespace hearts {

// Keeps its own copy of a reward line and paints the sprite, amount and name from it. SetValues
// paints the given values and leaves the kept line alone, so a later ReloadUI shows the line
// again.
class RewardSingleItem : public RewardIconUI {
  Q_OBJECT

 public:
  void SetData(const RewardData& reward) {
    _rewardData = reward;
    ReloadUI();
  }

  void ReloadUI() {
    // A line without an item gets an empty one in the kept copy, so a sprite found by identifier
    // is stored there for the next reload.
    ItemData& item = _rewardData.item ? *_rewardData.item : _rewardData.item.emplace();
    if (item.sprite.isEmpty()) item.sprite = Images::GetImage(_rewardData.itemIdentifier);
    image.SetSource(item.sprite);
    rewardAmountText.SetText(OrvekUtil::FormatNumberToMillion(_rewardData.amount));
    rewardNameText.SetLocalizedText(item.title);
  }

  void SetValues(const QString& name, const Sprite& sprite, const QColor& colour, int amount) {
    RewardIconUI::SetValues(name, sprite, colour, amount);
    rewardAmountText.SetText(QString::number(amount));
  }

 private:
  RewardData _rewardData;
};

}  // namespace hearts

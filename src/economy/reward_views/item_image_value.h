// Two small views of a reward: a picture with its amount, and a line of amount and currency icon.
#pragma once

#include "foundation/remote_config/records/reward_records.h"
#include "platform/scene/elements.h"

namespace hearts {

class ItemImageValue : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, _image)
  HEARTS_PART(Label, _valueText)

  void SetData(const Sprite& sprite, std::int64_t value, bool showValueInShortFormat);
  void ShowValue(bool show) { _valueText.SetActive(show); }
  void Fade(double opacity, double seconds);

 private:
  Handle _fade;
};

// The kit's `AmountChip` draws one from its two parts.
class ItemNameAndImageUpdater : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, IconImage)
  HEARTS_PART(Label, ItemNameText)

  void SetData(const RewardData& data);
  void SetText(const QString& message) { ItemNameText.SetText(message); }
  void SetIconImage(const Sprite& sprite);
  void EnableIconImage(bool enable) { IconImage.SetActive(enable); }
};

}  // namespace hearts

// One piece of the wheel: as it is configured, and as it is drawn.
#pragma once

#include "economy/wallet/currency_names.h"
#include "platform/scene/elements.h"

namespace hearts {

struct SpinWheelData {
  QString identifier;
  QString image_identifier;
  ECurrency CurrencyType = ECurrency::coin;
  // Its weight in the draw; 0 is never drawn.
  float chance = 100;
  std::int64_t amount = 0;

  HEARTS_RECORD(identifier, image_identifier, CurrencyType, chance, amount)
};

struct WheelPiece : SpinWheelData {
  Sprite Icon;
  int Index = 0;
  // The sum of the chances up to and including its own.
  double _weight = 0;
};

// Its rotation is its place on the wheel, clockwise from the top.
class WheelPieceItemView : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, _rewardIcon)
  HEARTS_PART(Label, _rewardValueText)

  void SetData(const Sprite& sprite, const QString& text) {
    _rewardIcon.SetSource(sprite);
    _rewardValueText.SetText(text);
  }
};

}  // namespace hearts

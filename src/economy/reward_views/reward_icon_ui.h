// One reward as an icon with its amount and name, which unfolds each time it is shown. Its view is
// `RewardIconView`.
#pragma once

#include "ui/localization/loc_text.h"

namespace hearts {

struct RewardTypeData {
  QString name;
  Sprite sprite;
  QColor particleImageColor;
};

struct RewardDataForLevelUp {
  RewardTypeData rewardTypeData;
  std::int64_t value = 0;
};

class RewardIconUI : public Element {
  Q_OBJECT

 public:
  // The medallion behind the picture.
  HEARTS_PART(Picture, ImgContainer)
  HEARTS_PART(Picture, image)
  HEARTS_PART(Label, rewardAmountText)
  HEARTS_PART(LocText, rewardNameText)
  // Of the sparks around the picture.
  HEARTS_PROPERTY(QColor, rewardColours, RewardColours, Qt::transparent)
  HEARTS_PROPERTY(double, verticalScale, VerticalScale, 1)

  void SetValues(const QString& rewardName, const Sprite& rewardTypeImage,
                 const QColor& rewardParticleStartColor, std::int64_t rewardAmount);
  void SetValues(const RewardDataForLevelUp& reward);
  void Show(double seconds) { Fade(1, seconds); }
  void Hide(double seconds) { Fade(0, seconds); }
  void ScaleUp(double scaleTo, double seconds);

  // For the icon's owner; the icon itself does not read it.
  RewardDataForLevelUp Reward;

 protected:
  void OnEnabled() override;

 private:
  void Fade(double opacity, double seconds);

  Handle _fade;
  Handle _unfold;
};

}  // namespace hearts

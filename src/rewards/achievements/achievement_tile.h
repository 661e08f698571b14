// What stands for an achievement in either list: the picture of its kind, its name and its goal.
#pragma once

#include "rewards/achievements/achievement_data.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class AchievementTile : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Picture, Icon)
  HEARTS_PART(LocText, TxtName)
  // The goal, as a sentence.
  HEARTS_PART(LocText, TxtTitle)

  // The entry must have an `item`.
  void Describe(const AchievementData& entry);
};

}  // namespace hearts

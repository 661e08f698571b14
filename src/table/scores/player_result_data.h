// One row of the results: a seat, its total, and what it won or lost.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/scene/elements.h"

namespace hearts {

class PlayerResultData : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(Label, PlayerName)
  HEARTS_PART(Label, TotalCoins)
  HEARTS_PART(Label, FinalScore)
  HEARTS_PART(Picture, PlayerImage)
  HEARTS_PROPERTY(int, rank, Rank, 0)
  HEARTS_PROPERTY(bool, human, Human, false)

  // `totalCoins` is the stake. A human winner's prize sets off for the counter shortly after.
  void SetValues(const QString& name, int rank, int finalScore, int totalCoins, bool isHuman);

 private:
  void ShowCoins(const QString& text, const QColor& color);
  Task DelayCollect(std::int64_t amount);
};

}  // namespace hearts

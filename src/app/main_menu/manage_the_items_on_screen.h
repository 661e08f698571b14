// Fits the main menu's middle column between the top bar and the bottom row. While a daily reward
// waits, that row's flexible button moves up under the column.
#pragma once

#include <QList>
#include <QSizeF>

#include "platform/scene/singleton.h"

namespace hearts {

// In canvas units from the top.
struct ColumnFit {
  Q_GADGET
  Q_PROPERTY(double scale MEMBER scale)
  Q_PROPERTY(QList<double> centres MEMBER centres)
  Q_PROPERTY(double flexibleTop MEMBER flexibleTop)

 public:
  double scale = 1;
  QList<double> centres;
  double flexibleTop = 0;
};

class ManageTheItemsOnScreen : public Component, public Singleton<ManageTheItemsOnScreen> {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(bool, dailyRewardWaits, DailyRewardWaits, false)

  // Looks again whether a daily reward waits.
  void RearrangeTheMiddleItems();

  // The bottom row is as high as its flexible item.
  Q_INVOKABLE static hearts::ColumnFit Fit(QSizeF area, double topItemHeight,
                                           const QList<double>& middleHeights,
                                           const QList<double>& fixedBottomWidths,
                                           QSizeF flexibleItem, bool dailyRewardWaits);

 protected:
  void OnStarted() override { RearrangeTheMiddleItems(); }
};

}  // namespace hearts

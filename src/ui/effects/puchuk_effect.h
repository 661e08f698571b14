// The pop with which an item appears each time it is shown, alone or as one of a row.
#pragma once

#include <QList>

#include "ui/effects/item_effect.h"

namespace hearts {

// The stages of a pop: the scale goes to each of `scaleList` over the matching time of `timerList`.
class PopValues : public hearts::ItemEffect {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  HEARTS_OPTION(double, delay, Delay, 0)
  HEARTS_OPTION(double, startScale, StartScale, 0)
  HEARTS_OPTION(double, finalScale, FinalScale, 1)
  HEARTS_OPTION(QList<double>, scaleList, ScaleList, 1.1, 0.95, 1.025, 1)
  HEARTS_OPTION(QList<double>, timerList, TimerList, 0.15, 0.05, 0.05, 0.05)

  void SetValues(double startScale, double finalScale, const QList<double>& scaleList,
                 const QList<double>& timerList);
};

class PuchukEffect : public hearts::PopValues {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Slides the item in from the right instead; with a negative delay it is simply there.
  HEARTS_OPTION(bool, slideInsteadOfPuchcuk, SlideInsteadOfPuchcuk, false)

  // Starts again, keeping the item out of sight for `hiddenSeconds` first.
  void Restart(double hiddenSeconds);

 private:
  void OnEnabled() override { Restart(0); }
  Task Pop(double hiddenSeconds);
  Task Slide(double hiddenSeconds);
};

// Pops the visible children of its item in, one after the other. They keep their places meanwhile.
class PuchukEffectSequence : public hearts::PopValues {
  Q_OBJECT
  QML_ELEMENT

 public:
  HEARTS_OPTION(double, interval, Interval, 0.03)
  // Hands this effect's stages to every child.
  HEARTS_OPTION(bool, tickThisToUseBelowValues, TickThisToUseBelowValues, false)

 private:
  void OnEnabled() override;
  void PopChildren();
};

}  // namespace hearts

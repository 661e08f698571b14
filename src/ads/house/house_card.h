// The full-screen card of the built-in advertising service: a tip, a count-down and a close button.
// A plain card can be closed once its count-down has ended. A rewarded one can be left at any time,
// and earns its reward when the count-down ends.
#pragma once

#include <QStringList>

#include "platform/scene/elements.h"

namespace hearts {

class HouseCard : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Button, AdClose)

  // The texts are translation keys.
  HEARTS_PROPERTY(QString, title, Title)
  HEARTS_PROPERTY(QString, tip, Tip)
  HEARTS_PROPERTY(QStringList, cards, Cards)

  HEARTS_PROPERTY(bool, rewarded, Rewarded, false)
  HEARTS_PROPERTY(int, secondsLeft, SecondsLeft, 0)
  // Of the count-down, from 0 to 1.
  HEARTS_PROPERTY(double, progress, Progress, 0)

  void Open(bool rewarded);

  Event<> OnRewardEarned;

 private:
  void ShowNextTip();
  void CountDownEnded();
};

}  // namespace hearts

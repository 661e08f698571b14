// The sign that says which way the cards are passed. Its arrow nudges that way a few times when the
// sign appears, and then rests, so that a table that waits draws nothing.
#pragma once

#include <QPointF>

#include "hearts/rules/vocabulary.h"
#include "ui/localization/loc_text.h"

namespace hearts {

class PassAnimationHandler : public Element {
  Q_OBJECT

 public:
  // Points up until it is turned.
  HEARTS_PART(Element, PassArrow)
  HEARTS_PART(LocText, PassDirectionText)

  void Show(PassDirection direction);

 private:
  void Point(QPointF way, const QString& caption);
};

}  // namespace hearts

// The rules as this table plays them, a page at a time, each with a picture made of cards.
#pragma once

#include <QVariantList>

#include "ui/localization/loc_text.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class HowToPlay : public PanelWithDotWeen {
  Q_OBJECT

 public:
  HowToPlay();

  HEARTS_PART(LocText, LessonTitle)
  HEARTS_PART(LocText, LessonText)
  HEARTS_PART(Button, PreviousLesson)
  HEARTS_PART(Button, NextLesson)
  // From left to right; each has a `sprite`, a `note` under it, and may be `raised`.
  HEARTS_PROPERTY(QVariantList, figures, Figures)
  HEARTS_PROPERTY(int, page, Page, 0)
  HEARTS_PROPERTY(int, pageCount, PageCount, 0)

 protected:
  void OnEnabled() override { TurnTo(0); }

 private:
  void TurnTo(int page);
};

}  // namespace hearts

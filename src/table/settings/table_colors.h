// The colours that a table can have, and the one that this table takes.
#pragma once

#include "ui/layout/colors_for_theme.h"

namespace hearts {

// Publishes the list. A preference stores an index into it, so the order is fixed.
class ResourcesLoad : public ColorsForTheme {
 public:
  ResourcesLoad();
};

// Takes the stored choice when it starts; an index outside the list leaves the usual felt.
class BackchangeInvokerMainMenu : public Component {
  Q_OBJECT

 public:
  BackchangeInvokerMainMenu();

  HEARTS_PROPERTY(QColor, background, Background)
  HEARTS_PROPERTY(QColor, pattern, Pattern)

 protected:
  void OnStarted() override;

 private:
  void Take(QColor color);
};

}  // namespace hearts

// Publishes the colours from which the table picks its background.
#pragma once

#include <QColor>
#include <QList>

#include "foundation/state/constant.h"
#include "platform/scene/component.h"

namespace hearts {

class ColorsForTheme : public Component {
  Q_OBJECT

 public:
  explicit ColorsForTheme(QList<QColor> colors = {}) : ColorsList(std::move(colors)) {}

  QList<QColor> ColorsList;

 protected:
  void OnStarted() override { Constant::ColorListed() = ColorsList; }
};

}  // namespace hearts

// An item that moves itself up to the root of its scene (or of the layer above the scenes), so that
// its `z` counts against every other such item, wherever each was declared.
#pragma once

#include <QQuickItem>

namespace hearts {

class FloatingItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void componentComplete() override;
};

}  // namespace hearts

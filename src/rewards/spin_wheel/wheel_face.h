// The coloured sectors of the wheel, the first one centred on the top. They are painted once for
// each layout and size, so a spin only turns a texture.
#pragma once

#include <QColor>
#include <QQuickItem>

#include "ui/effects/qml_option.h"

namespace hearts {

class WheelFace : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit WheelFace(QQuickItem* parent = nullptr);

  HEARTS_OPTION(int, pieces, Pieces, 0)
  // In degrees. The last piece also takes what is left of the circle.
  HEARTS_OPTION(int, pieceAngle, PieceAngle, 0)
  HEARTS_OPTION(QVariantList, colors, Colors)
  HEARTS_OPTION(QColor, trim, Trim)
  // The side of the texture.
  HEARTS_OPTION(int, pixels, Pixels, 0)

 protected:
  // Not a `QQuickPaintedItem`, which the software renderer turns without smoothing.
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QImage Paint() const;
};

}  // namespace hearts

// The coloured sectors of the wheel, the first one centred on the top. They are painted once for
// each layout and size, so a spin only turns a texture.
#pragma once

#include <QQuickPaintedItem>

#include "ui/effects/qml_option.h"

namespace hearts {

class WheelFace : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit WheelFace(QQuickItem* parent = nullptr);

  HEARTS_OPTION(int, pieces, Pieces, 0)
  // In degrees. The last piece also takes what is left of the circle.
  HEARTS_OPTION(int, pieceAngle, PieceAngle, 0)
  HEARTS_OPTION(QVariantList, colors, Colors)
  HEARTS_OPTION(QColor, trim, Trim)

  void paint(QPainter* painter) override;
};

}  // namespace hearts

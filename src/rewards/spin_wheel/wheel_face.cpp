/*
 * Paints the wheel's disc into an image and hands it to the scene graph as one textured node. A
 * change to one of the options asks for an update, and the scene graph then calls
 * `updatePaintNode`, which throws the old node away and paints anew. Sectors come first and the
 * spokes over them, all in a coordinate system whose origin is the wheel's centre. Angles count
 * clockwise from the top.
 */
#include "rewards/spin_wheel/wheel_face.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace hearts {
namespace {

// The face is drawn in a circle of this radius, whatever the item's size.
constexpr double kRadius = 100;

// Qt counts arcs counterclockwise from three o'clock, hence the 90 and the minus sign. A piece
// from -45 over 90 degrees becomes an arc from 135 down to 45, centred on the top. The empty path
// starts at the origin, so the arc is joined to the centre and fills as a wedge.
void PaintSector(QPainter& painter, double fromDegrees, double degrees, const QColor& color) {
  QPainterPath sector;
  sector.arcTo(QRectF(-kRadius, -kRadius, 2 * kRadius, 2 * kRadius), 90 - fromDegrees, -degrees);
  QRadialGradient light(QPointF(), kRadius);
  light.setStops({{0.15, color.darker(170)},
                  {0.45, color.darker(108)},
                  {0.8, color.lighter(122)},
                  {1, color.darker(112)}});
  painter.fillPath(sector, light);
}

void PaintSpoke(QPainter& painter, double degrees, const QColor& trim) {
  painter.save();
  painter.rotate(degrees);
  const QLineF spoke(0, 0, 0, -kRadius);
  painter.setPen(QPen(trim.darker(330), 2.6));
  painter.drawLine(spoke);
  painter.setPen(QPen(trim, 1.4));
  painter.drawLine(spoke);

  const QPointF peg(0, -0.92 * kRadius);
  QRadialGradient shine(peg - QPointF(0.6, 0.6), 3.4);
  shine.setStops({{0, Qt::white}, {0.5, trim}, {1, trim.darker(150)}});
  painter.setPen(QPen(trim.darker(330), 0.6));
  painter.setBrush(shine);
  painter.drawEllipse(peg, 2.8, 2.8);
  painter.restore();
}

}  // namespace

WheelFace::WheelFace(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag Qt Quick never calls `updatePaintNode`.
  setFlag(ItemHasContents);
  for (const auto changed :
       {&WheelFace::piecesChanged, &WheelFace::pieceAngleChanged, &WheelFace::colorsChanged,
        &WheelFace::trimChanged, &WheelFace::pixelsChanged}) {
    connect(this, changed, this, [this] { update(); });
  }
}

QSGNode* WheelFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  delete old;
  if (Pixels() <= 0 || Colors().isEmpty()) return nullptr;
  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(Paint()));
  // The texture goes with its node, so deleting the old node frees both.
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(0, 0, Pixels(), Pixels());
  node->setRect(boundingRect());
  return node;
}

QImage WheelFace::Paint() const {
  QImage image(Pixels(), Pixels(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(Pixels() / 2.0, Pixels() / 2.0);
  // With 400 pixels the scale is 2, and the radius of 100 just reaches the border.
  painter.scale(Pixels() / (2 * kRadius), Pixels() / (2 * kRadius));

  // Where a piece begins, half a piece before its centre: at 45 degrees, piece 0 begins at -22.5.
  const auto edge = [this](int piece) { return PieceAngle() * (piece - 0.5); };
  // Without pieces a single sector still fills the whole disc, and no spoke is drawn.
  const int sectors = std::max(Pieces(), 1);
  for (int piece = 0; piece < sectors; ++piece) {
    // Seven pieces of 51 degrees leave 3 over: the last runs from 280.5 to 334.5 and so takes 54.
    const double end = piece + 1 < sectors ? edge(piece + 1) : edge(0) + 360;
    // The first colour is the first piece's alone, so no two neighbours are ever alike.
    const qsizetype others = std::max<qsizetype>(Colors().size() - 1, 1);
    // With three colours, five pieces take the colours 0, 1, 2, 1, 2.
    const QVariant color = Colors().value(piece == 0 ? 0 : 1 + (piece - 1) % others);
    PaintSector(painter, edge(piece), end - edge(piece), color.value<QColor>());
  }
  // A spoke lies half on each neighbour, so a sector painted after it would cover one half.
  for (int piece = 0; piece < Pieces(); ++piece) PaintSpoke(painter, edge(piece), Trim());
  return image;
}

}  // namespace hearts

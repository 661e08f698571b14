/*
 * Paints the whole table into one image and hands it to the scene graph as a texture, so that
 * ordinary frames reuse it. A change of size or look marks the image as outdated, and the next
 * node update paints it anew. The layers go from the floor through felt and inlay to the rail,
 * each covering part of the last. They share one rounded outline, drawn at different insets.
 */
#include "table/screen/table_surface.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/core/random.h"
#include "platform/core/tween.h"

namespace hearts {
namespace {

// In canvas units. The near side of the table lies below the screen, where the player sits.
constexpr QMarginsF kRoomAround(40, 34, 40, -320);
constexpr double kCornerRadius = 300;
constexpr double kRailWidth = 42;
constexpr double kLatticeUnits = 44;

QColor WithAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

// One tile of cloth: the nap, pixel by pixel, and a diamond of the lattice.
QImage Weave(const QColor& pattern, double density) {
  // The tile is made in image pixels: at a density of 2 it is 88 pixels wide.
  const int side = std::max(qRound(kLatticeUnits * density), 2);
  QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
  // A fixed seed gives the same nap at each repaint, so the cloth does not change when the window
  // is resized.
  Random nap(/*seed=*/1);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) tile.setPixel(x, y, qRgba(0, 0, 0, nap.Range(0, 20)));
  }
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side, side);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pattern);
  // The corners touch the middle of each side, so neighbouring tiles join into a lattice.
  painter.drawPolygon(QPolygonF({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
  return tile;
}

}  // namespace

TableSurface::TableSurface() {
  setFlag(ItemHasContents);
  for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, resized, this, &TableSurface::changed);
  }
  connect(this, &TableSurface::changed, this, [this] {
    _outdated = true;
    update();
  });
}

QSGNode* TableSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // An update can be asked for when the picture is still good, and the old node is then kept.
  if (old && !_outdated) return old;
  _outdated = false;
  // The node owns its texture, so deleting it frees both. This precedes the size test because an
  // empty item must leave no old node behind.
  delete old;
  if (size().isEmpty()) return nullptr;

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(Paint(), QQuickWindow::TextureIsOpaque));
  node->setOwnsTexture(true);
  node->setSourceRect(QRectF({}, node->texture()->textureSize()));
  node->setRect(boundingRect());
  return node;
}

QPainterPath TableSurface::Outline(double inset) const {
  // The negative lower margin pushes the edge outwards: on a canvas of 1000 by 600 with no inset,
  // the table runs from 40 to 960 across and from 34 to 920 down.
  const QRectF table = boundingRect() - kRoomAround - QMarginsF(inset, inset, inset, inset);
  QPainterPath path;
  // The radius shrinks with the inset, which keeps the outlines parallel round the corners.
  path.addRoundedRect(table, kCornerRadius - inset, kCornerRadius - inset);
  return path;
}

QImage TableSurface::Paint() const {
  QImage image((size() * _density).toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  // From here on the painters work in canvas units, whatever the density.
  painter.scale(_density, _density);
  PaintFloor(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintFelt(painter);
  PaintInlay(painter);
  PaintRail(painter);
  return image;
}

void TableSurface::PaintFloor(QPainter& painter) const {
  QLinearGradient light(0, 0, 0, height());
  light.setColorAt(0, Lerp(_room, _wood, 0.22));
  light.setColorAt(1, _room);
  // The extra unit covers the last row and column when the image size was rounded up.
  painter.fillRect(boundingRect().adjusted(0, 0, 1, 1), light);
}

void TableSurface::PaintFelt(QPainter& painter) const {
  QRadialGradient lamp({0, 0}, 1);
  lamp.setColorAt(0, _felt.lighter(128));
  lamp.setColorAt(0.45, _felt.lighter(104));
  lamp.setColorAt(1, _felt.darker(200));
  QBrush light(lamp);
  // The unit circle becomes an ellipse: at 1000 by 500 it is centred on 500, 230, with radii of
  // 600 and 400.
  light.setTransform(
      QTransform::fromTranslate(width() / 2, height() * 0.46).scale(width() * 0.6, height() * 0.8));
  // The cloth reaches under the middle of the rail, so no gap shows between them.
  const QPainterPath cloth = Outline(kRailWidth / 2);
  painter.fillPath(cloth, light);

  QBrush weave(Weave(_pattern, _density));
  // This undoes the painter's scale, so one tile pixel meets one image pixel.
  weave.setTransform(QTransform::fromScale(1 / _density, 1 / _density));
  painter.fillPath(cloth, weave);

  // The rail's shadow, darkest where the strokes pile up.
  for (const double reach : {44, 28, 14}) {
    // Each stroke is centred on the rail's inner edge, and the rail later hides the outer half.
    painter.strokePath(Outline(kRailWidth), QPen(QColor(0, 0, 0, 30), reach));
  }
}

void TableSurface::PaintInlay(QPainter& painter) const {
  painter.strokePath(Outline(kRailWidth + 38), QPen(WithAlpha(_trim, 60), 2));
  const QPointF centre = boundingRect().center();
  painter.setPen(QPen(WithAlpha(_trim, 46), 3));
  painter.setBrush(QColor(0, 0, 0, 16));
  painter.drawEllipse(centre, 134, 134);
  painter.setPen(QPen(WithAlpha(_trim, 40), 3, Qt::DotLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 122, 122);

  QPainterPath heart(centre + QPointF(0, 72));
  heart.cubicTo(centre + QPointF(-136, -18), centre + QPointF(-44, -108), centre + QPointF(0, -36));
  heart.cubicTo(centre + QPointF(44, -108), centre + QPointF(136, -18), centre + QPointF(0, 72));
  painter.fillPath(heart, WithAlpha(_trim, 22));
}

void TableSurface::PaintRail(QPainter& painter) const {
  const auto line = [&](double inset, const QColor& color, double thickness) {
    painter.strokePath(Outline(inset), QPen(color, thickness));
  };
  // An inset of minus half the width puts the stroke wholly outside the table: a reach of 30
  // covers 0 to 30 units beyond the edge.
  for (const double reach : {30, 20, 10}) line(-reach / 2, QColor(0, 0, 0, 50), reach);
  // Bands of light across the rail round it off.
  line(kRailWidth / 2, _wood.darker(165), kRailWidth);
  // The bands narrow from 42 to 33, 24 and 13 units and shift slightly outwards, leaving darker
  // wood at both sides.
  line(kRailWidth / 2 - 1, _wood.darker(120), kRailWidth - 9);
  line(kRailWidth / 2 - 2, _wood, kRailWidth - 18);
  line(kRailWidth / 2 - 4, _wood.lighter(122), kRailWidth - 29);

  Random grain(/*seed=*/2);
  for (double inset = 5; inset < kRailWidth - 4; inset += 3.5) {
    QPen streaks(WithAlpha(_wood.darker(220), grain.Range(30, 80)), 1.2);
    // Dash lengths count in pen widths, so 90 means 108 units here.
    streaks.setDashPattern({grain.Real(90, 320), grain.Real(20, 90)});
    streaks.setDashOffset(grain.Real(0, 300));
    painter.strokePath(Outline(inset), streaks);
  }
  line(13, QColor(255, 255, 255, 34), 2.5);
  line(kRailWidth, _trim.darker(190), 5);
  line(kRailWidth - 0.5, _trim, 2.2);
}

}  // namespace hearts

// The table itself: felt under a lamp, in a walnut rail, in a dark room. It is painted once for
// each size and colour into one opaque picture, which is the cheapest thing to draw in every frame.
#pragma once

#include <QColor>
#include <QQuickItem>

namespace hearts {

class TableSurface : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor felt MEMBER _felt NOTIFY changed)
  // Of the lattice that is woven into the felt.
  Q_PROPERTY(QColor pattern MEMBER _pattern NOTIFY changed)
  Q_PROPERTY(QColor wood MEMBER _wood NOTIFY changed)
  Q_PROPERTY(QColor trim MEMBER _trim NOTIFY changed)
  Q_PROPERTY(QColor room MEMBER _room NOTIFY changed)
  // Device pixels to one unit.
  Q_PROPERTY(double density MEMBER _density NOTIFY changed)

 public:
  TableSurface();

 Q_SIGNALS:
  void changed();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  QImage Paint() const;
  void PaintFloor(QPainter& painter) const;
  void PaintRail(QPainter& painter) const;
  void PaintFelt(QPainter& painter) const;
  void PaintInlay(QPainter& painter) const;
  // The table's edge, or a line that far inside it.
  QPainterPath Outline(double inset) const;

  QColor _felt;
  QColor _pattern;
  QColor _wood;
  QColor _trim;
  QColor _room;
  double _density = 1;
  bool _outdated = true;
};

}  // namespace hearts

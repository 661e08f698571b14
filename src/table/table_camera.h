// Maps the table's world (y up, origin in the centre) to the canvas, and follows the window's size.
// Its `offset` moves everything that lies on the felt.
#pragma once

#include "hearts/seats/table_fit.h"
#include "platform/scene/elements.h"
#include "platform/scene/singleton.h"

namespace hearts {

class TableCamera : public Element, public Singleton<TableCamera> {
  Q_OBJECT

 public:
  // From the lower edge of the screen to the middle of the player's cards, in world units.
  static constexpr double kHandHeight = 1.6;
  static constexpr double kHandScale = 1.2;

  // Canvas units to one world unit.
  HEARTS_PROPERTY(double, unit, Unit, 1)
  // These three are on the canvas: the world's origin, a card at scale 1, and the highest line
  // that the player's hand reaches.
  HEARTS_PROPERTY(QPointF, origin, Origin)
  HEARTS_PROPERTY(QSizeF, cardSize, CardSize)
  HEARTS_PROPERTY(double, handTop, HandTop, 0)

  // How much of the world shows.
  QSizeF Extents() const { return _extents; }
  QPointF SeatPosition(Seat seat) const { return _seats[seat]; }
  QPointF ToWorld(QPointF onCanvas) const;

  Event<> OnFitted;

 protected:
  void OnCreated() override;

 private:
  void Fit();

  QSizeF _extents;
  PerSeat<QPointF> _seats{};
};

}  // namespace hearts

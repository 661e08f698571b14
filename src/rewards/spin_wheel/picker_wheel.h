// The wheel itself: its pieces, the weighted draw, and the spin that ends on the drawn piece.
#pragma once

#include <QSizeF>

#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "rewards/spin_wheel/wheel_piece.h"

namespace hearts {

class PickerWheel : public Element, public Singleton<PickerWheel> {
  Q_OBJECT

 public:
  static constexpr int piecesMin = 2;
  static constexpr int piecesMax = 12;
  // Each piece takes a whole number of degrees.
  static constexpr int kMostPiecesThatFit = 360;
  // Of game time.
  static constexpr int spinDuration = 8;

  HEARTS_PART(Element, wheelCircle)
  HEARTS_PART(Element, pointer)
  HEARTS_EXPOSE(_wheelPieceItemViews)
  ObjectList<WheelPieceItemView> _wheelPieceItemViews;
  HEARTS_PROPERTY(int, pieceAngle, PieceAngle, 0)
  // Fewer pieces are drawn bigger.
  HEARTS_PROPERTY(QSizeF, pieceSize, PieceSize)
  // Flips as each piece passes the pointer.
  HEARTS_PROPERTY(bool, blink, Blink, false)

  // Lays the pieces out clockwise and weighs them. Not while a spin runs.
  void SetPieces(std::vector<WheelPiece> pieces);
  const std::vector<WheelPiece>& Pieces() const { return _wheelPieces; }

  // Each callback serves the next spin only.
  void OnSpinStart(Action action) { _onSpinStartEvent = std::move(action); }
  void OnSpinEnd(std::function<void(const WheelPiece&)> action) {
    _onSpinEndEvent = std::move(action);
  }
  // Does nothing while a spin runs, or without pieces.
  void Spin();
  bool IsSpinning() const { return _spin.IsRunning(); }
  int GetRandomPieceIndex() const;

 private:
  void Generate();
  void DrawPiece(WheelPiece& piece);
  void CalculateWeightsAndIndices();
  void TurnTo(double degrees);
  void Tick();
  void Stop(int prizeIndex);

  std::vector<WheelPiece> _wheelPieces;
  double _accumulatedWeight = 0;
  std::vector<int> _nonZeroChancesIndices;
  Action _onSpinStartEvent;
  std::function<void(const WheelPiece&)> _onSpinEndEvent;
  Handle _spin;
  Handle _flick;
  double _nextTickSeconds = 0;
};

}  // namespace hearts

/*
 * Fits the table to the canvas, and converts canvas points to world units. Fit runs at creation
 * and again whenever the viewport changes, and derives the scale, the seats and the hand's top
 * from the canvas's aspect.
 */
#include "table/table_camera.h"

#include "hearts/cards/card.h"
#include "platform/view/viewport.h"

namespace hearts {
namespace {

// In world units.
constexpr double kNarrowestHalfWidth = 28.0 / 3;
constexpr double kSidePileInset = 4.1;
constexpr double kSidePileHeight = 1.3;
constexpr double kTopPileInset = 2.7;
constexpr double kPickedCardLift = 0.2;

}  // namespace

QPointF TableCamera::ToWorld(QPointF onCanvas) const {
  // World y grows upwards and canvas y downwards, hence the changed sign.
  const QPointF fromOrigin = (onCanvas - Origin()) / Unit();
  return {fromOrigin.x(), -fromOrigin.y()};
}

void TableCamera::OnCreated() {
  Viewport::Get().OnChanged.Listen(*this, [this] { Fit(); });
  Fit();
}

void TableCamera::Fit() {
  const Viewport& viewport = Viewport::Get();
  const QSizeF canvas = viewport.CanvasSize();
  const double aspect = canvas.width() / canvas.height();

  // The camera size is half the visible height: at an aspect of 0.5, 28/3 wide becomes about 18.7
  // before fitting.
  TableFit fit = TableFit{.cameraSize = kNarrowestHalfWidth / aspect}.FittedTo(aspect);
  _extents = 2 * fit.cameraSize * QSizeF(aspect, 1);
  // A safe area narrower than the window draws the side piles inwards.
  const double safeShare = viewport.SafeArea().width() / viewport.WindowSize().width();
  const double side = safeShare * _extents.width() / 2 - kSidePileInset;
  fit.seats = {{QPointF(0, kHandHeight - fit.cameraSize), QPointF(side, kSidePileHeight),
                QPointF(0, fit.cameraSize - kTopPileInset), QPointF(-side, kSidePileHeight)}};
  // Fitted a second time, because the seats depend on the camera size from the first.
  _seats = fit.FittedTo(aspect).seats;

  SetUnit(canvas.height() / _extents.height());
  SetOrigin(QRectF({}, canvas).center());
  SetCardSize(Card::kSize * Unit());
  const double reach = kHandHeight + kHandScale * Card::kSize.height() / 2 + kPickedCardLift;
  SetHandTop(canvas.height() - reach * Unit());
  // Raised last, so listeners find every value updated.
  OnFitted.Raise();
}

}  // namespace hearts

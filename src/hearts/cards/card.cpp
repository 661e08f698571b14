/*
 * Holds the look and state of a card apart from its travel: naming, the side that shows, greying
 * and small shifts. SetFace runs FlipCard as a task, while SetFaceWithoutAnim ends such a task and
 * sets the side directly. Both keep `_isFacesUp` as the side that the sprite has to follow.
 */
#include "hearts/cards/card.h"

#include "foundation/state/constant.h"
#include "hearts/flow/timings.h"

namespace hearts {
namespace {

constexpr double kUnplayableDrop = 0.5;
constexpr double kPassLift = 0.2;
constexpr double kFlipStartScale = 0.7;

}  // namespace

Card::Card(CardValue value) : _value(value) {
  SetSerialNumber();
  setObjectName(QString("Card_%1_%2").arg(value.CardNum()).arg(NameOf(value.Type())));
  SetCardSprite(false);
}

void Card::SetSerialNumOf29() {
  constexpr std::array kOrder{7, 8, 12, 13, 10, 1, 9, 11};
  // The place in the list plus 1 becomes the serial number, so a 10 gets 5. A number that is not
  // listed, such as 2, keeps its old one.
  const auto found = std::ranges::find(kOrder, _value.CardNum());
  if (found != kOrder.end()) SerialNum = static_cast<int>(found - kOrder.begin()) + 1;
}

void Card::SetFace(bool face, Action callback) {
  if (std::exchange(_isFacesUp, face) == face) return;
  _flipping.Stop();
  _flipping = StartTask(FlipCard(std::move(callback)));
}

void Card::SetFaceWithoutAnim(bool face) {
  // A flip that is cut short would leave the card squeezed.
  if (_flipping.IsRunning()) SetFlip({1, 1});
  _flipping.Stop();
  _isFacesUp = face;
  SetCardSprite(face);
}

void Card::SetCardSprite(bool front) {
  SetSprite(
      front ? QString("Images/cards/%1/%2").arg(Constant::CardFrontSelectedInt()).arg(_value.Index)
            : QString("Images/CardsBack/%1").arg(Constant::CardBackSelectedInt()));
}

Task Card::FlipCard(Action callback) {
  // Cancels out the card's own scale: at scale 0.35 the factor is 2, which shows as 0.7. Scale 0
  // must not be divided by.
  const double start = Scale() > 0 ? kFlipStartScale / Scale() : 1;
  const auto half = [this, start](double width) {
    return Tween::Between(QPointF(start, start), QPointF(width, 1), timing::kHalfFlip,
                          [this](QPointF factors) { SetFlip(factors); })
        .Eased(Ease::Linear);
  };
  co_await half(0);
  // The side changes while the width is 0, so the switch is not seen.
  SetCardSprite(_isFacesUp);
  co_await half(1);
  SetTouchable(IndexInParent < 1 || _isFacesUp);
  if (callback) callback();
}

void Card::SetCardNotGlow(bool setNotGlow) {
  ResetColor();
  if (!setNotGlow) return;
  SetGrey(1);
  Shift(-kUnplayableDrop);
}

void Card::ResetColor() {
  // A running fade would write its grey over the 0 in its next frame.
  _fade.Stop();
  SetGrey(0);
}

void Card::ChangePositionOfCardNotTouched(bool raise) { Shift(raise ? kPassLift : -kPassLift); }

// A move that is under way ends at the shifted place too.
void Card::Shift(double up) {
  SetPosition(Position() + QPointF(0, up));
  _destinationPos.ry() += up;
}

CardValues ValuesOf(const Cards& cards) {
  CardValues values;
  values.reserve(cards.size());
  for (const Card* card : cards) values.push_back(card->Value());
  return values;
}

}  // namespace hearts

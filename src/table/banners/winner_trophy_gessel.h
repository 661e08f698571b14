// The picture that slams onto the table when hearts are broken: it falls in, shakes the camera and
// cracks the glass. It counts real time, so a paused game does not hold it up.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class WinnerTrophyGessel : public Component {
  Q_OBJECT

 public:
  enum class CardType { Heart, QueenOfSpade };

  HEARTS_HIDDEN_PART(Element, WinnerTrophy)
  HEARTS_HIDDEN_PART(Element, Hearts)
  HEARTS_HIDDEN_PART(Element, QueenOfSpade)
  HEARTS_HIDDEN_PART(Element, ScreenCracked)
  // The band and the words behind the picture.
  HEARTS_HIDDEN_PART(Element, DeclarePanelForAnimation)
  HEARTS_PART(Label, DeclareAnimationText)

  void WinnerTrophyIndianGessel(CardType cardType);
  void DeclarePanelForAnimationText(const QString& text) { DeclareAnimationText.SetText(text); }
  void Hide();

  // Where the shake puts the camera, in world units; the last place is the origin.
  Event<QPointF> OnCameraMoved;

 private:
  Task Fall(CardType cardType);
  Task CameraShake(CardType cardType);
};

}  // namespace hearts

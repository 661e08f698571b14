// A speech bubble whose box and pointer can be moved, mirrored and coloured. Its view follows every
// value at once.
#pragma once

#include <QVector3D>

#include "platform/scene/elements.h"
#include "platform/scene/singleton.h"

namespace hearts {

class CustomizableDialogueBox : public Element, public Singleton<CustomizableDialogueBox> {
  Q_OBJECT

 public:
  CustomizableDialogueBox() { SetArrowScale(2); }

  HEARTS_PART(Element, DialogueBox)
  HEARTS_PART(Element, Arrow)
  HEARTS_PART(Label, DialogueMessageText)
  HEARTS_PROPERTY(int, fontSize, FontSize, 24)
  // Of the box and the pointer; invalid leaves it to the view.
  HEARTS_PROPERTY(QColor, colorOfBox, ColorOfBox)
  // Each is the axis of a half turn, or zero for none: (0, 1, 0) mirrors left and right. The
  // message stays readable.
  HEARTS_PROPERTY(QVector3D, dialogueBoxRotation, DialogueBoxRotation)
  HEARTS_PROPERTY(QVector3D, rotationOfArrow, RotationOfArrow)

  void SetDialogueBoxPosition(QPointF position) { DialogueBox.SetOffset(position); }
  void SetDialogueBoxScale(double scale) { DialogueBox.SetScale(scale); }
  void SetArrowPosition(QPointF position) { Arrow.SetOffset(position); }
  void SetArrowScale(double scale) { Arrow.SetScale(scale); }
  void SetTextColor(const QColor& color) { DialogueMessageText.SetColor(color); }
  void SetDialogueMessage(const QString& text) { DialogueMessageText.SetText(text); }
};

}  // namespace hearts

// One row of the history: an icon, and a text with colour tags.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class ImageTextDisplayer : public Component {
  Q_OBJECT

 public:
  explicit ImageTextDisplayer(const Sprite& icon) { _image.SetSource(icon); }

  HEARTS_PART(Picture, _image)
  // The text as a view's styled text spells it.
  HEARTS_PROPERTY(QString, styledText, StyledText)

  void SetTextValue(QString textValue) {
    SetStyledText(textValue.replace("<color=", "<font color=").replace("</color>", "</font>"));
  }
};

}  // namespace hearts

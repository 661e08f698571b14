// The choice of language: one button for each, of which the current one is selected.
#pragma once

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

class LocalizationButton : public Button {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(QString, nativeName, NativeName)
  HEARTS_PROPERTY(QString, font, Font)
  HEARTS_PROPERTY(bool, isButtonSelected, IsButtonSelected, false)
};

class ChangeLanguageHandler : public Element {
  Q_OBJECT

 public:
  ChangeLanguageHandler();

  void OnChangeLanguage(int languageIndex);

  HEARTS_EXPOSE(localizationButtons)
  ObjectList<LocalizationButton> localizationButtons;

 protected:
  void OnEnabled() override;
};

}  // namespace hearts

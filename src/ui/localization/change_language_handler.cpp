/*
 * Builds a button for each language, at the same place in the list as the language, so that a
 * click's index is also the language's index. Enabling the element takes the same path as a click,
 * which selects the button of the current language.
 */
#include "ui/localization/change_language_handler.h"

#include "ui/localization/localization_manager.h"

namespace hearts {

ChangeLanguageHandler::ChangeLanguageHandler() {
  for (const LanguageProperties& language : LocalizationManager::Languages()) {
    const int index = localizationButtons.Count();
    auto& button = localizationButtons.Append(Add<LocalizationButton>());
    button.setObjectName("Language" + language.LanguageName);
    button.SetNativeName(language.NativeName);
    button.SetFont(language.Font);
    button.OnClick.Listen(*this, [this, index] { OnChangeLanguage(index); });
  }
}

void ChangeLanguageHandler::OnEnabled() { OnChangeLanguage(LocalizationManager::CurrentIndex()); }

void ChangeLanguageHandler::OnChangeLanguage(int languageIndex) {
  // An index outside the list deselects every button and leaves the language alone.
  for (int index = 0; index < localizationButtons.Count(); ++index) {
    localizationButtons[index].SetIsButtonSelected(index == languageIndex);
    if (index == languageIndex) LocalizationManager::ChangeLnTo(index);
  }
}

}  // namespace hearts

/*
 * Keeps a key beside the shown text, and translates it again when the label is enabled or the
 * language changes. The last text written here is remembered, which is how `ShowsOwnText` notices
 * a text set from outside.
 */
#include "ui/localization/loc_text.h"

namespace hearts {

void LocText::OnCreated() {
  if (Key().trimmed().isEmpty() && !ShowsOwnText()) SetKey(Text());
  if (_defaultKey.isEmpty()) _defaultKey = Key();
}

void LocText::OnEnabled() {
  LocalizationManager::OnLanguageChanged().Listen(WhileEnabled(), [this] { RefreshText(); });
  // Catches up with a change of language made while the label was disabled and not listening.
  RefreshText();
}

void LocText::SetLocalizedText(const QString& key) {
  SetKey(key);
  _currentText = Tr(Key(), _number);
  SetText(_currentText);
}

void LocText::SetLocalizedText(const QString& key, const QString& number) {
  _number = number;
  SetLocalizedText(key);
}

void LocText::SetLocalizedText(const QString& key, std::int64_t number) {
  SetLocalizedText(key, QString::number(number));
}

void LocText::SetTextWithCurrentLanguage(const QString& text) {
  // Without a key, `RefreshText` returns early and the text survives a change of language.
  SetKey({});
  _currentText = text;
  SetText(text);
}

void LocText::RefreshText() {
  if (Key().isEmpty()) return;
  const LanguageScript& language = LocalizationManager::CurrentLanguage();
  // Text already on the label stays if its key has no translation and the language brings its own
  // font.
  const bool keepsText = !language.Find(Key()) && !language.Font().isEmpty() && !Text().isEmpty();
  if (!keepsText) SetLocalizedText(Key());
}

void LocText::Reset() { SetLocalizedText(_defaultKey, QString()); }

}  // namespace hearts

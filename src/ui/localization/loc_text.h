// A label that shows a key in the current language and follows a change of language. The font and
// the size that go with the language are applied by its view, `GameText`.
#pragma once

#include "platform/scene/elements.h"
#include "ui/localization/localization_manager.h"

namespace hearts {

class LocText : public Label {
  Q_OBJECT

 public:
  explicit LocText(const QString& key = {}) : Label(key), _defaultKey(key) { SetKey(key); }

  HEARTS_PROPERTY(QString, key, Key)

  void SetLocalizedText(const QString& key);
  // With a value for the key's placeholder, which stays until the next one.
  void SetLocalizedText(const QString& key, const QString& number);
  void SetLocalizedText(const QString& key, std::int64_t number);
  // Shows the text as it is, in every language.
  void SetTextWithCurrentLanguage(const QString& text);
  void RefreshText();
  // Back to the key that it began with.
  void Reset();

  // False once someone else has set the text.
  bool ShowsOwnText() const { return Text() == _currentText; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  QString _defaultKey;
  QString _currentText;
  QString _number;
};

}  // namespace hearts

// The languages and the current one. Every text that a player sees is an English key; a test finds
// each literal given to `Tr`, `TextKey` or a label, and checks that every table has it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "ui/localization/language_script.h"

class QJSEngine;
class QQmlEngine;

namespace hearts {

class LocText;

// The key in the current language, with `number` for its "xx".
QString Tr(const QString& key, const QString& number = {});
QString Tr(const QString& key, std::int64_t number);

// Marks a key that is translated later, by whatever it is handed to.
inline QString TextKey(const char* key) { return QString::fromUtf8(key); }

// The component makes the first choice of language; the tables need no component.
class LocalizationManager : public Component {
  Q_OBJECT

 public:
  static constexpr auto KEY_CURRENT_LANGUAGE_INDEX = "current language";

  static const std::vector<LanguageProperties>& Languages();
  static const LanguageScript& CurrentLanguage();
  static int CurrentIndex();

  // Labels follow in the next frame, with `OnLanguageChanged`.
  static void ChangeLnTo(int lnIndex);
  static void ChangeLanguageToSystemLanguage();
  static Event<>& OnLanguageChanged();

  static std::optional<QString> GetCurrentLanguageText(const QString& key);
  static QString LocalizeBySplitttingText(const QString& key, const QString& valString,
                                          const QString& replacingKey = "xx");
  static void SetLocTextToTextView(LocText& label, const QString& key);
  // Takes the label's text as its key, unless the label wrote that text itself.
  static void SetDynamicText(LocText& label, const QString& dynamicValue);

 protected:
  void OnCreated() override;
};

// The current language for QML: a binding to `Localization.language.text("Play")` follows it.
class Localization : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(hearts::LanguageScript* language READ Language NOTIFY languageChanged)

 public:
  static Localization* create(QQmlEngine*, QJSEngine*);

  LanguageScript* Language() const;

 Q_SIGNALS:
  void languageChanged();

 private:
  // Not default-constructible, or QML would make one of its own.
  explicit Localization(Event<>& languageChange);

  Owner _listening;
};

}  // namespace hearts

// One language: its translations, its font and its text size.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <optional>

namespace hearts {

struct LanguageProperties {
  // The table `assets/languages/<name>.csv`.
  QString LocalizeTextAsset;
  // In English, as the device names it.
  QString LanguageName;
  QString NativeName;
  // Empty for the theme's own.
  QString Font = {};
  // Percent; 0 or less counts as 100.
  double FontSizeMultiplier = 100;
};

class LanguageScript : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString font READ Font CONSTANT)

 public:
  LanguageScript(LanguageProperties properties, const QString& table);

  const LanguageProperties& Properties() const { return _properties; }
  const QString& Font() const { return _properties.Font; }

  // The translation as the table has it, size suffix and all.
  std::optional<QString> Find(const QString& key) const;
  // What a label shows: the translation, or else the key, with `number` for its placeholder.
  Q_INVOKABLE QString text(const QString& key, const QString& number = {}) const;
  // A translation that ends in "~40" is shown at size 40, one in "~80m" at 80% of `ownSize`.
  Q_INVOKABLE int sizeOf(const QString& key, int ownSize) const;

 private:
  LanguageProperties _properties;
  QHash<QString, QString> _wordMap;
};

}  // namespace hearts

// Small conversions of texts.
#pragma once

#include <QStringList>
#include <optional>

namespace hearts {

enum class ColorType {
  Aqua,
  Black,
  Blue,
  Brown,
  Cyan,
  Darkblue,
  Fuchsia,
  Green,
  Grey,
  Lightblue,
  Lime,
  Magenta,
  Maroon,
  Navy,
  Olive,
  Orange,
  Purple,
  Red,
  Silver,
  Teal,
  White,
  Yellow
};

struct ConversionFromString {
  // 0 for a text that is not a number.
  static int ToInt(const QString& val);
  static QString ColorIt(const QString& val, ColorType color);
  // The first 32 characters as 8-4-4-4-12; nothing for a shorter text.
  static std::optional<QString> ToUUID(const QString& val);
  static void CopyToClipboard(const QString& str);
};

struct AppendToString {
  static QString AddUrlParam(const QString& val, const QString& field,
                             const QStringList& fieldValues);
  static QString RemoveExtension(const QString& val) { return val.section('.', 0, 0); }
};

}  // namespace hearts

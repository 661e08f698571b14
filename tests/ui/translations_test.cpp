// Holds the language tables against the keys in the source and in the packaged content;
// docs/ui-kit.md says what a key is.
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/storage/assets.h"
#include "support/source_tree.h"
#include "support/test_run.h"
#include "ui/localization/csv_reader.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

// A literal, with those that continue it; a comparison's is caught so that it can be passed over.
const QRegularExpression kLiteral(
    R"re(([=!]==?\s*)?("(?:[^"\\]|\\.)*"(?:\s*"(?:[^"\\]|\\.)*")*))re");

// The expression at the start of `code`: up to a comma, semicolon or bracket that is not its own,
// or in QML to the end of a line that the next does not continue.
QString ExpressionAt(const QString& code, qsizetype start, bool qml) {
  // A string literal is matched whole, so that a comma or bracket inside quotes is never taken for
  // the end of the expression. In QML a line break is no token when a `?` or `:` stands just
  // before it or opens the next line.
  static const QRegularExpression kToken(
      R"re("(?:[^"\\]|\\.)*"|[][(){},;]|(?<![?:])\n(?!\s*[?:]))re");
  int depth = 0;
  for (const auto& match : kToken.globalMatch(code, start)) {
    const QChar token = match.captured().front();
    if (QStringView(u"([{").contains(token)) ++depth;
    if (QStringView(u")]}").contains(token)) --depth;
    const bool separates = token == ',' || token == ';' || (qml && token == '\n');
    // Depth falls below 0 at the bracket that closes the marker's own call, as in `Tr("Shop")`.
    // Separators count only at depth 0, so the arguments of a nested call do not cut the
    // expression short.
    if (depth < 0 || (depth == 0 && separates))
      return code.mid(start, match.capturedStart() - start);
  }
  return code.mid(start);
}

// Finds each marker that introduces a key, takes the expression that follows it and collects the
// literals in there. The search goes on right after the marker, not after its expression, so a
// marker nested in another's expression can give a key twice; the callers store keys in a hash,
// where that does no harm.
QStringList KeysIn(QString code, bool qml) {
  static const QRegularExpression kComment(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
  // A match ends exactly where the key's expression begins. Where the key is not the first
  // argument, the pattern runs on through the earlier ones: for `_PART(LocText, Title, "Shop")` it
  // ends after the second comma.
  static const QRegularExpression kCppMarker(
      R"(\b(Tr|TextKey|ShowToast|SetLocalizedText|LocalizeBySplitttingText|Set\w+ButtonText)\()"
      R"(|\b(SetLocTextToTextView|ShowLoadingPanel)\([^,;]+,|_PART\(LocText,\s*\w+,|ButtonText =)");
  static const QRegularExpression kQmlMarker(R"(\b(key|\w+Key):|\blanguage\.text\()");
  static const QRegularExpression kJoint(R"("\s*")");

  // Removes only lines that are comments from their start; this has to come before the search, or
  // a key in a commented-out call would be demanded of the tables.
  code.remove(kComment);
  QStringList keys;
  for (const auto& marker : (qml ? kQmlMarker : kCppMarker).globalMatch(code)) {
    for (const auto& literal :
         kLiteral.globalMatch(ExpressionAt(code, marker.capturedEnd(), qml))) {
      // The outer quotes go first, then each quote pair between adjoining literals: `"Lo" "st"`
      // becomes `Lo" "st` and then `Lost`, as the compiler would join them.
      const QString key = literal.captured(2).sliced(1).chopped(1).remove(kJoint);
      if (literal.captured(1).isEmpty() && !key.isEmpty()) keys.append(key);
    }
  }
  return keys;
}

// For each JSON file or folder of `assets/`, the fields that are shown to the player.
const std::map<QString, QStringList> kContentKeys{
    {"content/cities.json", {"name"}},
    {"content/emoji.json", {"emojiName"}},
    {"config/AchievementList.json", {"title", "detail"}},
    {"config/remote_defaults.json", {"title", "message"}},
    {"config/DailyRewardsDummyFile.json", {"title"}},
    {"pages", {"title", "heading", "text"}},
};

// The texts of the named fields, at any depth.
QStringList KeysIn(const nlohmann::json& json, const QStringList& fields) {
  // Arrays are walked like objects, with the index as the field name. Objects inside an array are
  // thus searched, but a string that is itself an array element is not taken, since "0" is no
  // listed field.
  QStringList keys;
  for (const auto& [field, value] : json.items()) {
    if (value.is_structured()) keys += KeysIn(value, fields);
    if (value.is_string() && fields.contains(QString::fromStdString(field))) {
      keys += QString::fromStdString(value.get<std::string>());
    }
  }
  return keys;
}

using Table = QHash<QString, QString>;

Table TableOf(const LanguageProperties& language) {
  const QString text = Assets::Text("languages/" + language.LocalizeTextAsset + ".csv").value();
  const auto rows = CSVReader::ParseCSV(text);
  // Blank lines are left out of the count; a row that the parser drops makes the two sides differ.
  EXPECT_EQ(std::ssize(rows) + 1, text.split('\n', Qt::SkipEmptyParts).size())
      << "a malformed row in " << qPrintable(language.LanguageName);
  Table table;
  for (const auto& row : std::span(rows).subspan(1)) {
    // Has to come before the assignment, which would silently overwrite the earlier translation.
    EXPECT_FALSE(table.contains(row["source"]))
        << qPrintable(QString("%1 has \"%2\" twice").arg(language.LanguageName, row["source"]));
    table[row["source"]] = row["target"];
  }
  return table;
}

void ExpectInEveryTable(const QHash<QString, QString>& fileByKey) {
  // Without this an empty search, say after a marker or a path has changed, would pass with
  // nothing compared. The assertion leaves only this function, not the test that called it.
  ASSERT_FALSE(fileByKey.isEmpty());
  for (const LanguageProperties& language : LocalizationManager::Languages()) {
    const Table table = TableOf(language);
    for (const auto& [key, file] : fileByKey.asKeyValueRange()) {
      EXPECT_TRUE(table.contains(key))
          << qPrintable(QString("%1 lacks \"%2\" of %3").arg(language.LanguageName, key, file));
    }
  }
}

using Translations = RunTest;

TEST_F(Translations, KeysAreRecognisedInSource) {
  // The first argument of `Tr` ends at the comma outside the quotes, which leaves out `Name("no")`
  // but keeps both branches of the choice. `Text(` is no marker, so the trailing comment gives
  // nothing.
  EXPECT_EQ(KeysIn(R"(Tr(won ? "Won, again" : "Lo" "st", Name("no")); // Text("no")
                      HEARTS_PART(LocText, Title, "Shop") record.neutralButtonText = "Later";)",
                   false),
            QStringList({"Won, again", "Lost", "Shop", "Later"}));
  // The line break before `: "Off"` continues the expression, the one after it ends it, so
  // `sprite` is not read. The "no" that follows `===` is passed over.
  EXPECT_EQ(KeysIn(R"(GameText { key: kind === "no" ? "On"
                                                    : "Off"
                                 sprite: "no"; titleKey: "Shop" })",
                   true),
            QStringList({"On", "Off", "Shop"}));
}

TEST_F(Translations, EveryKeyInTheSourceIsInEveryTable) {
  QHash<QString, QString> fileByKey;
  QDirIterator files(SourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& key : KeysIn(file.readAll(), files.fileName().endsWith(".qml"))) {
      // A key used in several files keeps the last one found, which is enough for the failure
      // message.
      fileByKey[key] = files.fileName();
    }
  }
  ExpectInEveryTable(fileByKey);
}

TEST_F(Translations, EveryKeyInThePackagedContentIsInEveryTable) {
  QHash<QString, QString> fileByKey;
  for (const auto& [path, fields] : kContentKeys) {
    const QFileInfo place(Assets::PathOf(path));
    // A folder stands for the files directly in it, a file for itself.
    for (const QFileInfo& info :
         place.isDir() ? QDir(place.filePath()).entryInfoList(QDir::Files) : QFileInfoList{place}) {
      QFile file(info.filePath());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
      // Malformed JSON makes `parse` throw, which fails the test.
      const auto content = nlohmann::json::parse(file.readAll().toStdString());
      for (const QString& key : KeysIn(content, fields)) fileByKey[key] = info.fileName();
    }
  }
  ExpectInEveryTable(fileByKey);
}

TEST_F(Translations, TablesAgreeOnKeysAndPlaceholders) {
  const Table english = TableOf(LocalizationManager::Languages().front());
  for (const LanguageProperties& language : LocalizationManager::Languages()) {
    const Table table = TableOf(language);
    // Equal sizes, together with a translation for each English key below, mean that the two
    // tables hold the same keys.
    EXPECT_EQ(table.size(), english.size()) << qPrintable(language.LanguageName);
    for (const auto& [key, inEnglish] : english.asKeyValueRange()) {
      SCOPED_TRACE(qPrintable(language.LanguageName + ": " + key));
      const QString translation = table.value(key);
      // `value` gives an empty string for an absent key, so this catches a missing row as well as
      // a blank one.
      EXPECT_FALSE(translation.isEmpty());
      EXPECT_EQ(translation.count("{{number}}"), inEnglish.count("{{number}}"));
      // A key may write its placeholder as `xx` where the text has `{{number}}`, so the two kinds
      // are added up: a key with one `xx` and a translation with one `{{number}}` both count 1.
      EXPECT_EQ(translation.count("xx") + translation.count("{{number}}"),
                key.count("xx") + key.count("{{number}}"));
    }
  }
}

}  // namespace
}  // namespace hearts

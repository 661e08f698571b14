/*
 * Turns one line of text into an action on the driver and one JSON answer. The line is split into
 * words, the first picks a command from a table, and the command runs after its number of
 * arguments has been checked. Bad input and failed actions are thrown as ScreenError, which
 * Execute turns into an answer with "ok" false, so the session goes on.
 */
#include "driver/commands.h"

#include <QHash>
#include <cmath>

#include "platform/services/device.h"

namespace hearts {
namespace {

using Arguments = QStringList;

// Splits as a shell does: at spaces, except inside quotes or after a backslash.
QStringList Words(const QString& line) {
  QStringList words;
  bool inWord = false;
  QChar quote;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quote.isNull() && c.isSpace()) {
      inWord = false;
      continue;
    }
    // The first character of a word creates it, even an opening quote, so "" yields an empty
    // argument.
    if (!std::exchange(inWord, true)) words.emplace_back();
    // A backslash takes the next character literally, except inside single quotes, where it is
    // ordinary. One at the very end of the line is kept as it is.
    if (c == '\\' && quote != '\'' && i + 1 < line.size()) {
      // Quotes of the other kind inside a quoted part are plain text; `it's` within double quotes
      // keeps its apostrophe.
      words.back() += line[++i];
    } else if (quote.isNull() ? c == '"' || c == '\'' : c == quote) {
      quote = quote.isNull() ? c : QChar();
    } else {
      words.back() += c;
    }
  }
  if (!quote.isNull()) throw ScreenError("a quote is not closed");
  return words;
}

double Number(const QString& word, double minimum) {
  constexpr double kMaximum = 1e8;
  bool read = false;
  const double number = word.toDouble(&read);
  // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
  if (!read || !(number >= minimum && number <= kMaximum)) {
    throw ScreenError(word + " is not a number that fits here");
  }
  return number;
}

// Drops the fraction, so 12.9 becomes 12. Number's bounds keep the value within the range of an
// int.
int Pixels(const QString& word) { return static_cast<int>(Number(word, -1e4)); }

void See(const Driver& driver, JsonValue& answer) {
  answer["scene"] = driver.SceneName().toStdString();
  JsonValue& items = answer["items"] = JsonValue::array();
  for (const SeenItem& item : driver.See()) {
    const QRect rect = item.rect.toRect();
    items.push_back({{"name", item.name.toStdString()},
                     {"text", item.text.toStdString()},
                     {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}},
                     {"enabled", item.enabled}});
  }
}

void SetNetwork(const QString& word) {
  if (word != "on" && word != "off") throw ScreenError("the network is either on or off");
  Device::Get().OverrideReachability(word == "on");
}

void SetAds(Driver& driver, const QString& word) {
  const auto mode = ParseAdsMode(word);
  if (!mode) throw ScreenError("unknown advertising mode '" + word + "'");
  driver.SetAdsMode(*mode);
}

void Perform(Driver& driver, const QString& name, const Arguments& words, JsonValue& answer) {
  struct Command {
    qsizetype argumentCount;
    Action perform;
  };
  // The actions index `words` directly and rely on the count given beside them, which is checked
  // below before they run. They capture by reference, so the table must not outlive this call.
  const QHash<QString, Command> commands{
      {"wait", {1, [&] { driver.Wait(Number(words[0], 0)); }}},
      {"see", {0, [&] { See(driver, answer); }}},
      {"tap", {1, [&] { driver.Tap(words[0]); }}},
      {"drag",
       {3,
        [&] {
          driver.Drag(words[0], {Pixels(words[1]), Pixels(words[2])});
        }}},
      {"type", {1, [&] { driver.Type(words[0]); }}},
      {"back", {0, [&] { driver.Back(); }}},
      {"away", {1, [&] { driver.Away(Number(words[0], 0)); }}},
      {"network", {1, [&] { SetNetwork(words[0]); }}},
      {"ads", {1, [&] { SetAds(driver, words[0]); }}},
      {"shot", {1, [&] { driver.SaveShot(words[0]); }}},
  };

  const auto command = commands.constFind(name);
  if (command == commands.cend()) throw ScreenError("unknown command '" + name + "'");
  if (words.size() != command->argumentCount) {
    throw ScreenError(QString("%1 takes %2 argument(s)").arg(name).arg(command->argumentCount));
  }
  command->perform();
}

}  // namespace

QString Execute(Driver& driver, const QString& line) {
  JsonValue answer{{"ok", true}};
  try {
    const QStringList words = Words(line);
    // An empty line has no first word; value(0) then gives an empty name, which is reported as an
    // unknown command.
    Perform(driver, words.value(0), words.mid(1), answer);
  } catch (const ScreenError& error) {
    // Replaces the whole answer, so nothing half filled in by a failed command is sent.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return Json::Dump(answer);
}

}  // namespace hearts

/*
 * Writes a line to Qt's message output and raises the same text for listeners; the switch is
 * consulted by `Print` in the header, so `Write` itself does not look at it.
 */
#include "foundation/reports/print_log.h"

#include "foundation/text/conversion_from_string.h"
#include "platform/core/run.h"

namespace hearts {
namespace {

struct LogState {
  bool canPrintLog = true;
  Event<QString> onLogMessage;
};

QString Tinted(QtMsgType level, const QString& text) {
  if (level == QtInfoMsg) return text;
  return ConversionFromString::ColorIt(text,
                                       level == QtWarningMsg ? ColorType::Orange : ColorType::Red);
}

}  // namespace

Event<QString>& PrintLog::OnLogMessage() { return PerRun<LogState>().onLogMessage; }

bool& PrintLog::CanPrintLog() { return PerRun<LogState>().canPrintLog; }

void PrintLog::Write(QtMsgType level, const std::optional<QString>& text) {
  // An absent text stays a plain "null" at any level; only a present warning or error is coloured.
  const QString line = text ? Tinted(level, *text) : "null";
  // Without `noquote`, Qt would put the text in quotes and escape it.
  QDebug(level).noquote() << line;
  OnLogMessage().Raise(line);
}

}  // namespace hearts

// The one logger: three levels behind one switch. Nothing depends on what it prints.
#pragma once

#include <QString>
#include <optional>
#include <type_traits>

#include "platform/core/event.h"

namespace hearts {

class PrintLog {
 public:
  // Each takes a text, a number, or an optional one, which prints as "null" when it is absent.
  static void Log(const auto& value) { Print(QtInfoMsg, value); }
  static void Warning(const auto& value) { Print(QtWarningMsg, value); }
  static void Error(const auto& value) { Print(QtCriticalMsg, value); }
  // Prints whatever the switch says.
  static void TestUrlIs(const std::optional<QString>& text) { Write(QtInfoMsg, text); }

  static void StartLog() { CanPrintLog() = true; }
  static void StopLog() { CanPrintLog() = false; }

  // Every line, as it was printed.
  static Event<QString>& OnLogMessage();

 private:
  template <class T>
  static void Print(QtMsgType level, const T& value) {
    if (CanPrintLog()) Write(level, TextOf(value));
  }

  template <class T>
  static std::optional<QString> TextOf(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      return QString::number(value);
    } else if constexpr (requires { value.has_value(); }) {
      return value ? TextOf(*value) : std::nullopt;
    } else {
      return QString(value);
    }
  }

  static bool& CanPrintLog();
  static void Write(QtMsgType level, const std::optional<QString>& text);
};

}  // namespace hearts

// The options that the game and its driver share.
#pragma once

#include <QCommandLineParser>
#include <stdexcept>

#include "platform/core/run.h"

namespace hearts {

// Its text is one line that tells the user what is wrong.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Adds the game's options to `parser` and reads `arguments`. Answers `--help` and
// exits; throws `UsageError` for a wrong option or an unreadable configuration file.
RunOptions ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// Runs the body of a `main`, turning a usage or start-up error into one line and an exit code.
int ReportingErrors(const std::function<int()>& body);

}  // namespace hearts

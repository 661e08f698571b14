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

// The game cannot start here, for a reason that its text gives in one line.
class StartError : public std::runtime_error {
 public:
  explicit StartError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Throws `StartError` where the window could not open: Qt would abort with advice to reinstall.
void RequireDisplay();

// Adds the game's options to `parser` and reads `arguments`. Answers `--help` and
// exits; throws `UsageError` for a wrong option or an unreadable configuration file.
RunOptions ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// Runs the body of a `main`, turning a usage or start-up error into one line and an exit code.
int ReportingErrors(const std::function<int()>& body);

}  // namespace hearts

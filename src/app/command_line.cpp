/*
 * Turns the program's arguments into RunOptions, and start-up failures into exit codes.
 * ReadCommandLine checks the options and, if a configuration file is named, has ReadConfiguration
 * load it. Both report trouble by throwing, as RequireDisplay does, so they belong inside the body
 * given to ReportingErrors, which prints the message and picks the code.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdio>

#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

Configuration ReadConfiguration(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw UsageError(
        QString("cannot read the configuration file %1: %2").arg(path, file.errorString()));
  }
  const auto configuration = Json::Parse<Configuration>(QString::fromUtf8(file.readAll()));
  if (!configuration) throw UsageError(QString("%1 is not a JSON object of settings").arg(path));
  return *configuration;
}

}  // namespace

RunOptions ReadCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
  const QCommandLineOption help({"h", "help"}, "Show this text.");
  const QCommandLineOption dataDir(
      "data-dir", "Keep the saved game and the settings in DIR, not in the user's data folder.",
      "DIR");
  const QCommandLineOption config(
      "config",
      "Read the addresses of the services and pages, the advertisement units and the test-mode "
      "and log switches from the JSON file FILE. Without it nothing leaves this machine.",
      "FILE");
  parser.addOptions({help, dataDir, config});

  // parse() skips the first argument as the program's name. Unlike process(), it returns false on
  // a bad option and does not exit, so the error can reach ReportingErrors.
  if (!parser.parse(arguments)) throw UsageError(parser.errorText() + " Try --help.");
  // showHelp() ends the process with code 0, so nothing below runs after --help.
  if (parser.isSet(help)) parser.showHelp();
  if (!parser.positionalArguments().isEmpty()) {
    throw UsageError("Unexpected argument '" + parser.positionalArguments().first() +
                     "'. Try --help.");
  }
  // The form --data-dir= counts as set, yet its value is empty.
  if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
    throw UsageError("--data-dir needs the name of a folder.");
  }

  return {
      .dataDir = parser.isSet(dataDir)
                     ? parser.value(dataDir)
                     : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      .configuration =
          parser.isSet(config) ? ReadConfiguration(parser.value(config)) : Configuration(),
      .seed = QRandomGenerator::system()->generate64(),
  };
}

void RequireDisplay() {
#ifdef Q_OS_LINUX
  // A platform chosen by hand, such as offscreen, may need no display.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    throw StartError("there is no display to open the window on (DISPLAY is not set).");
  }
#endif
}

// Gives 2 for a usage error, and 1 for a start-up error or a data folder in use. Other exceptions
// pass through to the caller.
int ReportingErrors(const std::function<int()>& body) {
  const auto report = [](const std::exception& error, int exitCode) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 error.what());
    return exitCode;
  };
  try {
    return body();
  } catch (const UsageError& error) {
    return report(error, 2);
  } catch (const DataFolderInUse& error) {
    return report(error, 1);
  } catch (const StartError& error) {
    return report(error, 1);
  }
}

}  // namespace hearts

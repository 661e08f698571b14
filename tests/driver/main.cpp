/*
 * Reads the options, launches the app off screen and then answers commands from standard input
 * until it ends. Options are checked before the launch, so a bad one is reported without starting
 * the app.
 */
#include <QGuiApplication>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "driver/commands.h"
#include "support/headless.h"

int main(int argc, char** argv) {
  using namespace hearts;
  // Has to come before the application object, because Qt chooses its platform when that is
  // constructed.
  GoHeadless();
  const QGuiApplication application(argc, argv);
  return ReportingErrors([] {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs Hearts off screen on virtual time. Reads one command a line (wait, see, tap, drag, "
        "type, back, away, network, ads, shot) and answers each with one line of JSON.");
    parser.addOptions({
        {"seed", "Seed the randomness with N.", "N", "1"},
        {"now", "Start the calendar at TIME.", "TIME", "2025-03-03T12:00:00"},
        {"size", "Make the window WxH pixels.", "WxH", "1280x720"},
    });
    RunOptions options = ReadCommandLine(parser, QCoreApplication::arguments());

    bool seedRead = false;
    // A failed read gives 0, which is also a valid seed, so the flag is what tells them apart.
    options.seed = parser.value("seed").toULongLong(&seedRead);
    const QDateTime now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
    const QSize size = Screen::ParseSize(parser.value("size"));
    if (!seedRead) throw UsageError("--seed takes a whole number.");
    if (!now.isValid()) throw UsageError("--now takes a time such as 2025-03-03T22:00:00.");
    if (!size.isValid()) throw UsageError("--size takes a size such as 1280x720.");

    Driver driver(options, now, size);
    driver.Launch();
    for (std::string line; std::getline(std::cin, line);) {
      const QString command = QString::fromStdString(line).trimmed();
      // Blank lines get no answer. std::endl flushes, so a program at the other end of a pipe can
      // read each answer before it sends the next command.
      if (!command.isEmpty()) std::cout << Execute(driver, command).toStdString() << std::endl;
    }
    return 0;
  });
}

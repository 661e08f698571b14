/*
 * Tests the ways to run the game from outside: the text commands that drive it, the reader of its
 * command line, and the finished program. The commands are executed inside a running journey and
 * answered in JSON. The command line is first read within this process, where a mistake is a
 * UsageError, and then given to the real program in a child process, where the same mistake
 * becomes an exit code and one line of error output.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>

#include "app/command_line.h"
#include "driver/commands.h"
#include "journeys/journey.h"
#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

using DriverCommands = Journey;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(DriverCommands, PlayTheStartAndAnswerEveryMistakeWithAnError) {
  const auto answer = [this](const QString& line) { return Execute(*this, line).toStdString(); };
  StartToPrivacyPanel();
  // Covers an unknown command, a missing, a negative and a non-numeric time, an open quote, an
  // absent item and unknown settings. Each must be answered, and the journey must still work for
  // the commands that follow.
  for (const char* line : {"fly", "wait", "wait -1", "wait nan", "tap 'Accept", "tap Nothing",
                           "network maybe", "ads never"}) {
    EXPECT_THAT(answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  for (const char* line :
       {"wait 1", "tap 'Privacy Policy'", "wait 1", "back", "tap _closeButton", "away 5",
        "network off", "ads no-fill", "wait 1", "tap Accept", "wait 6"}) {
    EXPECT_EQ(answer(line), R"({"ok":true})") << line;
  }
  EXPECT_THAT(answer("see"), HasSubstr(R"("scene":"Main_Menu_template")"));
}

TEST(CommandLine, RefusesWrongOptionsAndUnreadableSettings) {
  const QTemporaryDir path;
  DataFolder folder(path.path());
  folder.Write("good.json", R"({"testMode": true})");
  folder.Write("bad.json", "[1, 2");
  const auto read = [](const QStringList& arguments) {
    // A fresh parser for each call, as QCommandLineParser keeps the options added to it. It takes
    // the first argument for the program's name, hence "hearts" in front.
    QCommandLineParser parser;
    return ReadCommandLine(parser, QStringList{"hearts"} + arguments);
  };

  EXPECT_TRUE(read({"--config", folder.PathOf("good.json")}).configuration.testMode);
  for (const QStringList& wrong : std::vector<QStringList>{{"--colour"},
                                                           {"stray"},
                                                           {"--data-dir", ""},
                                                           {"--config", folder.PathOf("bad.json")},
                                                           {"--config", folder.PathOf("none")}}) {
    EXPECT_THROW(read(wrong), UsageError) << qPrintable(wrong.join(' '));
  }
}

struct Outcome {
  int exitCode = -1;
  QString out;
  QStringList errorLines;
};

// Runs the game itself, as a player would from a shell.
Outcome RunTheGame(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess game;
  game.setProcessEnvironment(environment);
  // Started from the folder of the test program, so the search path plays no part.
  game.start(QCoreApplication::applicationDirPath() + "/hearts", arguments);
  // Also false when the program could not be started at all. One that hangs is killed after 30
  // seconds and fails the expectation below.
  const bool ended = game.waitForFinished(30'000);
  if (!ended) game.kill();
  EXPECT_TRUE(ended && game.exitStatus() == QProcess::NormalExit)
      << qPrintable(arguments.join(' '));
  return {game.exitCode(), game.readAllStandardOutput(),
          QString(game.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

TEST(CommandLine, TheGameExplainsItselfAndSaysInOneLineWhyItCannotStart) {
  const QTemporaryDir path;
  DataFolder folder(path.path());
  folder.Write("bad.json", R"({"testMode": "yes"})");
  const QTemporaryDir runtime;
  const QProcessEnvironment withDisplay = [&runtime] {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Without one Qt complains on a line of its own.
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
  }();

  const Outcome help = RunTheGame({"--help"}, withDisplay);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out.toStdString(), HasSubstr("--data-dir <DIR>"));
  EXPECT_THAT(help.out.toStdString(), HasSubstr("--config <FILE>"));

  QProcessEnvironment withoutDisplay = withDisplay;
  // Each of the three could give Qt a display, so all have to go.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    withoutDisplay.remove(name);
  }
  // The folder is held by this process, as by a copy of the game that is still running.
  const QStringList onTheFolder = {"--data-dir", folder.Path()};
  // Exit code 2 stands for a wrong option or unusable settings, 1 for surroundings that do not let
  // the game start. In the last row the folder is held as well, yet the missing display is what
  // gets reported.
  const std::vector<std::tuple<QStringList, QProcessEnvironment, int, const char*>> refusals = {
      {{"--colour"}, withDisplay, 2, "Unknown option 'colour'"},
      {{"--config", folder.PathOf("none.json")}, withDisplay, 2, "cannot read"},
      {{"--config", folder.PathOf("bad.json")}, withDisplay, 2, "is not a JSON object"},
      {onTheFolder, withDisplay, 1, "another copy of the game is running"},
      {onTheFolder, withoutDisplay, 1, "no display"},
  };
  for (const auto& [arguments, environment, exitCode, reason] : refusals) {
    const Outcome refused = RunTheGame(arguments, environment);
    EXPECT_EQ(refused.exitCode, exitCode) << qPrintable(arguments.join(' '));
    // An assertion, because the lines below read the first element, which an empty list does not
    // have.
    ASSERT_EQ(refused.errorLines.size(), 1) << qPrintable(refused.errorLines.join('\n'));
    EXPECT_THAT(refused.errorLines[0].toStdString(), StartsWith("hearts: "));
    EXPECT_THAT(refused.errorLines[0].toStdString(), HasSubstr(reason));
  }
}

}  // namespace
}  // namespace hearts

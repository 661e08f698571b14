#include <QCommandLineParser>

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

}  // namespace
}  // namespace hearts

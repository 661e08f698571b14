// The file that `--config` names, read as the command line reads it.
#include <QCommandLineParser>
#include <QTemporaryFile>

#include "app/command_line.h"
#include "fuzz/fuzz_harness.h"

HEARTS_FUZZ_TARGET(config_file) {
  using namespace hearts;
  QTemporaryFile file;
  if (!file.open()) fuzz::Fail("no temporary file");
  file.write(fuzz::BytesOf(input));
  file.flush();
  QCommandLineParser parser;
  try {
    ReadCommandLine(parser, {"hearts", "--data-dir", "unused", "--config", file.fileName()});
  } catch (const UsageError&) {
    // The game's answer to a file that is not a configuration.
  }
}

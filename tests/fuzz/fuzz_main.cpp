// The libFuzzer entry points of a program that holds one target.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_harness.h"
#include "support/headless.h"

namespace {

// The game's log would slow the fuzzer tenfold. A task that dies is a fault like a crash.
void Quiet(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  if (message.startsWith("A task ended")) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (hearts::fuzz::Targets().size() != 1) {
    std::fprintf(stderr, "a fuzz program holds exactly one target\n");
    std::exit(2);
  }
  hearts::GoHeadless();
  // It lives as long as the process: the exit handlers run after the Qt state that it needs.
  new QGuiApplication(*argc, *argv);  // NOLINT(cppcoreguidelines-owning-memory)
  qInstallMessageHandler(Quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hearts::fuzz::Targets().begin()->second({data, size});
  return 0;
}

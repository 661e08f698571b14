#include <QGuiApplication>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/core/frame_pump.h"
#include "platform/core/link.h"
#include "platform/services/dbus_screen_saver.h"
#include "platform/services/qt_audio_output.h"
#include "platform/view/viewport.h"

namespace {

// Read before there is a connection to a display, so that `--help` and errors need none.
hearts::RunOptions ReadOptions(int argc, char** argv) {
  const QCoreApplication withoutDisplay(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Hearts: the card game, against three bots.");
  return hearts::ReadCommandLine(parser, QCoreApplication::arguments());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace hearts;
  return ReportingErrors([&] {
    QCoreApplication::setApplicationName("hearts");
    const RunOptions options = ReadOptions(argc, argv);
    RequireDisplay();
    const SystemClock clock;
    const QGuiApplication application(argc, argv);
    App app(options, clock);
    // Here and not with the other services, so that tests and the driver stay silent and leave the
    // screen saver alone.
    Link<AudioOutput>::Install<QtAudioOutput>();
    Link<ScreenSaver>::Install<DbusScreenSaver>();
    const auto window = app.OpenWindow(Viewport::kReferenceSize.toSize());
    const FramePump pump(Run::Current().Loop());
    return QGuiApplication::exec();
  });
}

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QLocale>

#include "support/headless.h"

namespace {

QtMessageHandler printMessage = nullptr;

// Any complaint about our QML, and any task that dies, fails the test in which it happens.
void FailOnFaults(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool aboutQml = message.contains(".qml") && type != QtDebugMsg;
  if (aboutQml || message.startsWith("A task ended")) ADD_FAILURE() << message.toStdString();
  printMessage(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  hearts::GoHeadless();
  // `scripts/screenshots --language de`: the device's language, which a first start follows.
  if (const QString language = qEnvironmentVariable("HEARTS_LANGUAGE"); !language.isEmpty()) {
    QLocale::setDefault(QLocale(language));
  }
  const QGuiApplication application(argc, argv);
  printMessage = qInstallMessageHandler(FailOnFaults);
  return RUN_ALL_TESTS();
}

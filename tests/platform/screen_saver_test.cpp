/*
 * Runs a session bus of its own with a fake screen saver on it and checks how DbusScreenSaver
 * takes and returns a hold. SetUp must put the address of the bus into the environment before a
 * test makes its saver, while the fake sits on a separate, named connection. Calls cross the bus
 * asynchronously, so the test waits with Until before it reads what the fake has recorded.
 */
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "platform/services/dbus_screen_saver.h"
#include "support/test_run.h"

namespace hearts {
namespace {

// The desktop's screen saver, as the freedesktop.org interface describes it.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList holders;
  QList<uint> released;

 public Q_SLOTS:
  uint Inhibit(const QString& applicationName, const QString& reason) {
    holders << applicationName + ": " + reason;
    // The cookie is the number of holds so far: 1 for the first and 2 for the second, so a release
    // shows which hold it ends.
    return static_cast<uint>(holders.size());
  }
  void UnInhibit(uint cookie) { released << cookie; }
};

// A session bus of the test's own, with the fake screen saver on it.
class ScreenSaverTest : public RunTest {
 protected:
  void SetUp() override {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) GTEST_SKIP() << "there is no dbus-daemon to run a session bus";
    // Without a fork the daemon stays the child of this process, so that TearDown can kill it;
    // descriptor 1 is the output that is read below.
    _bus.start(daemon, {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(_bus.waitForReadyRead(5000));
    const QByteArray address = _bus.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection side = QDBusConnection::connectToBus(QString(address), "screen saver");
    ASSERT_TRUE(side.registerService("org.freedesktop.ScreenSaver"));
    ASSERT_TRUE(side.registerObject("/org/freedesktop/ScreenSaver", &fake,
                                    QDBusConnection::ExportAllSlots));
  }

  void TearDown() override {
    QDBusConnection::disconnectFromBus("screen saver");
    _bus.kill();
    _bus.waitForFinished();
  }

  // Waiting has to process events, since the fake answers on this same thread.
  static bool Until(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

  FakeScreenSaver fake;

 private:
  QProcess _bus;
};

TEST_F(ScreenSaverTest, AHoldIsTakenOnceAndGivenBackEvenWhenLetGoBeforeTheAnswer) {
  DbusScreenSaver saver;
  saver.KeepAwake(true);
  saver.KeepAwake(true);
  ASSERT_TRUE(Until([&] { return !fake.holders.isEmpty(); }));
  saver.KeepAwake(false);
  ASSERT_TRUE(Until([&] { return fake.released.size() == 1; }));

  saver.KeepAwake(true);
  // The hold is dropped before its cookie can have arrived, yet cookie 2 must still be released.
  saver.KeepAwake(false);
  ASSERT_TRUE(Until([&] { return fake.released.size() == 2; }));
  EXPECT_EQ(fake.holders, QStringList(2, "Hearts: A game is in progress"));
  EXPECT_EQ(fake.released, QList<uint>({1, 2}));
}

}  // namespace
}  // namespace hearts

#include "screen_saver_test.moc"

/*
 * Finds out whether a server can be reached, by a web request in `CheckInternet` and by a bare TCP
 * connection in `Ping`. `PingHost` runs `Ping` as a task of the owner and reduces the round trip
 * to yes or no. Inside `Ping`, the socket's signals and a timer all raise one local event, and the
 * socket's state then tells which outcome it was.
 */
#include "foundation/network/network_utility.h"

#include <QTcpSocket>
#include <QUrl>

#include "foundation/reports/print_log.h"
#include "platform/core/time.h"
#include "platform/services/http.h"

namespace hearts {
namespace {

constexpr double kPingTimeoutSeconds = 3;
constexpr int kDefaultPort = 443;

// Takes both by value, since the coroutine can outlive the arguments that `PingHost` was called
// with.
Task PingAndAnswer(QString address, NetworkUtility::Answer response) {
  const auto roundTripMs = co_await NetworkUtility::Ping(address, kPingTimeoutSeconds);
  if (response) response(roundTripMs.has_value());
}

}  // namespace

void NetworkUtility::CheckInternet(Owner& owner, const QString& pingServer, Answer callback) {
  Http::Send(
      owner, {.url = pingServer},
      [pingServer, callback = std::move(callback)](const HttpResponse& response) {
        PrintLog::Log(pingServer + (response.Succeeded() ? " answered" : ": " + response.error));
        callback(response.Succeeded());
      });
}

void NetworkUtility::PingHost(Owner& owner, const QString& nameOrAddress, Answer response) {
  owner.StartTask(PingAndAnswer(nameOrAddress, std::move(response)));
}

TaskOf<std::optional<int>> NetworkUtility::Ping(QString address, double timeoutSeconds) {
  // The leading "//" makes `QUrl` read the text as host and port: "host:8080" gives port 8080, and
  // "host" alone falls back to 443.
  const QUrl target("//" + address);
  const double startedAt = Time::RealSeconds();
  Event<> settled;
  Owner waits;
  const Action settle = [&settled] { settled.Raise(); };
  // Put off by a frame, because a signal that came during `connectToHost` would raise `settled`
  // before the `co_await` below waits for it.
  const Action settleNextFrame = [&] { waits.CallNextFrame(settle); };

  QTcpSocket socket;
  QObject::connect(&socket, &QTcpSocket::connected, settleNextFrame);
  QObject::connect(&socket, &QTcpSocket::errorOccurred, settleNextFrame);
  socket.connectToHost(target.host(), static_cast<quint16>(target.port(kDefaultPort)));
  waits.CallAfter(timeoutSeconds, settle, Timebase::real);
  co_await NextRaise(settled);

  // After a timeout the socket is still looking up or connecting, so this branch covers slow hosts
  // as well as errors.
  if (socket.state() != QAbstractSocket::ConnectedState) {
    PrintLog::Log("No answer from " + address);
    co_return std::nullopt;
  }
  // Includes the name lookup and the wait for the next frame; 0.25 s gives 250.
  const int roundTripMs = Saturate<int>((Time::RealSeconds() - startedAt) * 1000);
  PrintLog::Log(address + " answered in " + QString::number(roundTripMs) + " ms");
  co_return roundTripMs;
}

}  // namespace hearts

// A real HTTP server on the loopback interface, with a scripted answer for each path.
#pragma once

#include <QHash>
#include <QTcpServer>
#include <vector>

namespace hearts {

class LoopbackServer {
 public:
  struct Answer {
    enum class Manner { whole, hang, cutOff };

    QByteArray body = {};
    int status = 200;
    Manner manner = Manner::whole;
  };

  struct Request {
    QByteArray method;
    QByteArray path;
    // By lower-case name.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
  };

  LoopbackServer();

  // Any other path answers 404.
  void Serve(const QByteArray& path, const Answer& answer) { _answers.insert(path, answer); }
  QString Url(const QString& path) const;
  // From now on connections are refused.
  void Stop() { _server.close(); }

  std::vector<Request> requests;

 private:
  void Receive(QTcpSocket& socket, const QByteArray& received);

  QHash<QByteArray, Answer> _answers;
  QTcpServer _server;
  quint16 _port = 0;
};

}  // namespace hearts

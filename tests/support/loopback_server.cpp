/*
 * Answers HTTP requests from a script, by the exact path. The bytes of a connection gather in a
 * buffer until the head and the announced body are there; then the request goes into `requests`
 * and the answer is looked up and written. All of this runs on Qt's event loop, so a caller has to
 * let events run.
 */
#include "support/loopback_server.h"

#include <QTcpSocket>

namespace hearts {

LoopbackServer::LoopbackServer() {
  if (!_server.listen(QHostAddress::LocalHost)) qFatal("The loopback server cannot listen.");
  _port = _server.serverPort();
  QObject::connect(&_server, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket,
                       [this, socket, received = QByteArray()]() mutable {
                         Receive(*socket, received += socket->readAll());
                       });
    }
  });
}

QString LoopbackServer::Url(const QString& path) const {
  return "http://127.0.0.1:" + QString::number(_port) + path;
}

void LoopbackServer::Receive(QTcpSocket& socket, const QByteArray& received) {
  const qsizetype headEnd = received.indexOf("\r\n\r\n");
  if (headEnd < 0) return;
  QByteArrayList lines = received.left(headEnd).split('\n');
  const QByteArrayList first = lines.takeFirst().split(' ');
  Request request{
      .method = first.value(0), .path = first.value(1), .body = received.mid(headEnd + 4)};
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
  }
  // Without a Content-Length the value is 0 and the head alone completes the request. If 4 of 10
  // bytes are there, the next read parses the whole buffer again.
  if (request.body.size() < request.headers.value("content-length").toInt()) return;
  requests.push_back(request);

  const Answer answer = _answers.value(request.path, {.status = 404});
  // The request is already recorded, but the client gets no byte and the connection stays open.
  if (answer.manner == Answer::Manner::hang) return;
  socket.write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Length: " +
               QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
  const bool whole = answer.manner == Answer::Manner::whole;
  // The head announces the full size, so a body of 10 bytes cut off after 5 is recognisably
  // incomplete.
  socket.write(whole ? answer.body : answer.body.left(answer.body.size() / 2));
  socket.disconnectFromHost();
}

}  // namespace hearts

/*
 * Sends GET requests and form POSTs and reports each result in a later frame. Send wraps a request
 * in an Exchange, which gathers the body until the reply ends, grows too large or times out;
 * whichever comes first goes through Finish and decides the answer. LetRepliesArrive watches the
 * new exchanges through weak pointers, so it doesn't keep a dropped one alive.
 */
#include "platform/services/http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <algorithm>

#include "platform/core/run.h"
#include "platform/services/device.h"

namespace hearts {
namespace {

constexpr int kGraceMs = 1000;

// Why the request must not be sent, or nothing.
QString Objection(const HttpRequest& request) {
  const QUrl url(request.url);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    return "not a web address";
  }
  for (const auto& [name, value] : request.headers) {
    const QString line = name + value;
    if (line.contains('\r') || line.contains('\n')) return "a header holds a line break";
  }
  return Device::Get().IsInternetReachable() ? "" : "the internet is not reachable";
}

QByteArray Encode(const HttpFields& form) {
  QByteArrayList pairs;
  for (const auto& [name, value] : form) {
    // Encoding both halves keeps separators inside a value apart from real ones: the field "a b"
    // with the value "1&2" becomes "a%20b=1%262".
    pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return pairs.join('&');
}

QNetworkReply* Dispatch(const HttpRequest& request) {
  QNetworkRequest message{QUrl(request.url)};
  for (const auto& [name, value] : request.headers) {
    message.setRawHeader(name.toUtf8(), value.toUtf8());
  }
  // Headers may hold a key, which a redirect must not carry to another server.
  if (!request.headers.isEmpty()) {
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
  }
  auto& network = PerRun<QNetworkAccessManager>();
  // A form without fields is still a form, and gives a POST with an empty body.
  if (!request.form) return network.get(message);
  message.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return network.post(message, Encode(*request.form));
}

// The handlers capture a bare `this`. The reply's signals are bound to the member _receiver, so Qt
// drops those connections when the exchange is destroyed.
class Exchange final : public Work, public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(HttpRequest request, Http::Callback answered)
      : _request(std::move(request)), _answered(std::move(answered)) {}

  void Begin() {
    if (const QString objection = Objection(_request); !objection.isEmpty()) {
      // Even a refusal goes through Finish, so the callback never runs inside Send.
      Finish({.error = objection});
      return;
    }
    _reply = Dispatch(_request);
    QObject::connect(_reply, &QNetworkReply::readyRead, &_receiver, [this] { Receive(); });
    QObject::connect(_reply, &QNetworkReply::finished, &_receiver, [this] { Conclude(); });
    // The time-out covers the whole exchange; arriving bytes don't extend it.
    _calls.CallAfter(
        _request.timeoutSeconds, [this] { Finish({.error = "timed out"}); }, Timebase::real);
  }

  // Turns false as soon as the reply is let go, which is before the callback runs in the next
  // frame.
  bool IsWaiting() const { return !_reply.isNull(); }

 private:
  void Receive() {
    _body += _reply->readAll();
    // Checked at each arrival, so an endless answer is cut off early. A body of exactly maxBytes
    // passes.
    if (_body.size() > _request.maxBytes) {
      Finish({.error = "the answer is too large"});
    } else if (_request.progress) {
      _calls.CallNextFrame([report = _request.progress, bytes = _body.size()] { report(bytes); });
    }
  }

  void Conclude() {
    Receive();
    // Receive may just have found the body too large and hung up, which leaves no reply to read
    // from.
    if (!_reply) return;
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString error;
    if (_reply->error() != QNetworkReply::NoError) {
      // Qt reports many bad statuses, such as 404, as errors of its own. The branch below catches
      // the rest by whole division: 204 / 100 is 2 and passes, 304 / 100 is 3 and fails.
      error = _reply->errorString();
    } else if (status / 100 != 2) {
      error = QString("status %1").arg(status);
    }
    Finish({.error = error, .status = status, .body = _body});
  }

  void Finish(const HttpResponse& response) {
    HangUp();
    // The first outcome wins; a later one finds the flag set and is dropped.
    if (std::exchange(_finished, true)) return;
    _calls.CallNextFrame([this, response] {
      // Stop or the callback may let go of the last other reference, and this one keeps _answered
      // valid until the call returns.
      const auto keepAlive = shared_from_this();
      Stop();
      _answered(response);
    });
  }

  void HangUp() {
    if (!_reply) return;
    // Disconnecting has to come first, because abort emits finished and would run Conclude again.
    // The reply is deleted later since this can run inside one of its own signals.
    _reply->disconnect(&_receiver);
    _reply->abort();
    _reply->deleteLater();
    _reply = nullptr;
  }

  void OnStopped() override {
    HangUp();
    _calls.StopAll();
  }

  HttpRequest _request;
  Http::Callback _answered;
  QPointer<QNetworkReply> _reply;
  QObject _receiver;
  QByteArray _body;
  bool _finished = false;
  Owner _calls;
};

struct NewExchanges {
  std::vector<std::weak_ptr<Exchange>> list;
};

}  // namespace

Handle Http::Send(Owner& owner, const HttpRequest& request, Callback answered) {
  const auto exchange = std::make_shared<Exchange>(request, std::move(answered));
  auto& fresh = PerRun<NewExchanges>().list;
  std::erase_if(fresh, [](const auto& old) { return old.expired(); });
  fresh.push_back(exchange);
  exchange->Begin();
  return owner.Adopt(exchange);
}

void Http::LetRepliesArrive() {
  // Taking the list away gives each request its grace once, so a slow one doesn't hold up every
  // later call.
  const auto fresh = std::exchange(PerRun<NewExchanges>().list, {});
  if (fresh.empty()) return;
  const auto waiting = [](const auto& held) {
    const auto exchange = held.lock();
    return exchange && exchange->IsWaiting();
  };
  for (const QDeadlineTimer grace(kGraceMs);
       !grace.hasExpired() && std::ranges::any_of(fresh, waiting); QThread::usleep(200)) {
    QCoreApplication::processEvents();
  }
}

}  // namespace hearts

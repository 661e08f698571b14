// HTTP requests. Each has a time-out and a size limit, and ends in exactly one answer, in a later
// frame, unless its owner has gone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/core/owner.h"

namespace hearts {

using HttpFields = QList<std::pair<QString, QString>>;

struct HttpRequest {
  // Only http and https are followed.
  QString url;
  HttpFields headers = {};
  // With a form the request is a POST.
  std::optional<HttpFields> form = {};
  double timeoutSeconds = 10;
  qint64 maxBytes = 1 << 20;
  // Bytes received so far; called in frames, like the answer.
  std::function<void(qint64)> progress = {};
};

struct HttpResponse {
  // Empty exactly when a whole answer with a 2xx status arrived.
  QString error;
  int status = 0;
  QByteArray body = {};

  bool Succeeded() const { return error.isEmpty(); }
};

struct Http {
  using Callback = std::function<void(const HttpResponse&)>;

  static Handle Send(Owner& owner, const HttpRequest& request, Callback answered);

  // For a virtual clock, which outruns any network: blocks until every new request is answered or
  // has had a second of true time.
  static void LetRepliesArrive();
};

}  // namespace hearts

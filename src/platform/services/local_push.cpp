/*
 * Stands in for a push server with two preferences, a token and a comma-separated list of topics.
 * Changes are stored at once, and only the answer waits for the next frame.
 */
#include "platform/services/local_push.h"

#include <QUuid>

#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyToken = "local_push_token";
constexpr auto kKeyTopics = "local_push_topics";

}  // namespace

QStringList LocalPush::Topics() {
  return Preferences::GetString(kKeyTopics).split(',', Qt::SkipEmptyParts);
}

void LocalPush::Start(Owner& owner, TokenCallback received) {
  if (Preferences::GetString(kKeyToken).isEmpty()) {
    Preferences::SetString(kKeyToken, QUuid::createUuid().toString(QUuid::Id128));
  }
  owner.CallNextFrame(
      [received = std::move(received)] { received(Preferences::GetString(kKeyToken)); });
}

void LocalPush::SetSubscribed(Owner& owner, const QString& topic, bool subscribed,
                              Callback finished) {
  QStringList topics = Topics();
  // Removing first keeps a topic from being listed twice: subscribing to a with "a,b" stored gives
  // "b,a". A topic must not contain a comma, or it would read back as two.
  topics.removeAll(topic);
  if (subscribed) topics.append(topic);
  Preferences::SetString(kKeyTopics, topics.join(','));
  owner.CallNextFrame([finished = std::move(finished)] { finished(true); });
}

}  // namespace hearts

/*
 * Sends requests to a server on this machine and checks that each one ends in exactly one answer,
 * whether it succeeds or fails. The tests set the server's manner for a path and leave sending,
 * waiting and counting to Exchange.
 */
#include "platform/services/http.h"

#include "support/loopback_server.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Manner = LoopbackServer::Answer::Manner;

class Requests : public RunTest {
 protected:
  HttpResponse Exchange(const HttpRequest& request) {
    std::vector<HttpResponse> answers;
    Http::Send(owner, request, [&](const HttpResponse& answer) { answers.push_back(answer); });
    // The answer must not arrive inside Send itself, so callers can finish their own work first.
    EXPECT_TRUE(answers.empty());
    // One second beyond the timeout, so that even a server that hangs has led to an answer, and a
    // second one would be noticed.
    Wait(request.timeoutSeconds + 1);
    EXPECT_EQ(answers.size(), 1U);
    return answers.at(0);
  }

  LoopbackServer server;
};

TEST_F(Requests, AFormIsPostedWithItsHeader) {
  server.Serve("/form", {"thanks"});
  const HttpResponse answer = Exchange(
      {.url = server.Url("/form"), .headers = {{"key", "1"}}, .form = HttpFields{{"a", "b&c=+"}}});
  EXPECT_TRUE(answer.Succeeded());
  EXPECT_EQ(answer.body, "thanks");
  EXPECT_EQ(server.requests.at(0).headers["key"], "1");
  EXPECT_EQ(server.requests.at(0).body, "a=b%26c%3D%2B");
}

TEST_F(Requests, EveryFailureEndsInOneAnswer) {
  server.Serve("/error", {.status = 500});
  server.Serve("/hang", {.manner = Manner::hang});
  server.Serve("/cut", {.body = "half of this", .manner = Manner::cutOff});
  server.Serve("/fine", {"eleven byte"});
  const HttpRequest requests[] = {
      {.url = server.Url("/error")},
      {.url = server.Url("/hang")},
      {.url = server.Url("/cut")},
      {.url = server.Url("/fine"), .maxBytes = 10},
      {.url = server.Url("/fine"), .headers = {{"key", "1\r\nother: 2"}}},
      {.url = "file:///etc/hostname"},
  };
  // The last three fail without a server error: 11 bytes exceed the limit of 10, a header contains
  // a line break, and the address isn't a web address.
  for (const HttpRequest& request : requests) {
    EXPECT_FALSE(Exchange(request).Succeeded()) << request.url.toStdString();
  }
}

}  // namespace
}  // namespace hearts

/*
 * Tests HTTP requests against small servers on the local machine. Fetch sends a request, waits for
 * the callback and returns the response, so most tests read as if the call were synchronous.
 * Failures arrive as a result inside the response, not as exceptions.
 */
#include "engine/platform/Http.h"

#include <latch>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Engine {
namespace {

using Result = HttpResponse::Result;

class HttpTest : public EngineTest {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    // The callback must never run inside Send, since callers may not be ready for it yet.
    EXPECT_FALSE(answer) << "Answered in the same frame";
    EXPECT_TRUE(AwaitOutside([&] { return answer.has_value(); }));
    // Throws if the wait ended without an answer, which ends the test instead of reading an empty
    // value.
    return answer.value();
  }
};

TEST_F(HttpTest, AFormIsPostedAndTheAnswerRead) {
  const LoopbackServer server("welcome");
  // The key and the form contain &, =, + and %, which would split or change the fields if they
  // were not escaped.
  const HttpResponse response = Fetch({.method = "POST",
                                       .url = server.Url("/login?key=" + Http::Escape("a&b")),
                                       .headers = {{"X-Token", "7"}},
                                       .body = Http::EncodeForm({{"name", "Zoë + co"}, {"a=b", "%"}})});
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.body, "welcome");

  const LoopbackServer::Request seen = server.Requests().at(0);
  EXPECT_EQ(seen.method + seen.path, "POST/login");
  EXPECT_EQ(seen.headers.at("x-token"), "7");
  // The server merges query and form fields into one map, so this covers both encodings.
  EXPECT_EQ(seen.parameters, (std::map<std::string, std::string>{{"key", "a&b"}, {"name", "Zoë + co"}, {"a=b", "%"}}));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
  const LoopbackServer server("no such page", 404);
  const HttpResponse response = Fetch({.url = server.Url("/")});
  // An HTTP error status is an answer, so status and body stay readable, unlike with a
  // ConnectionError.
  EXPECT_EQ(response.result, Result::ProtocolError);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "no such page");
}

TEST_F(HttpTest, UnsafeAndHopelessRequestsFailWithoutShowingTheUrl) {
  // The temporary server is gone at the end of this statement, so nothing listens at its address
  // any more. The query supplies the word that the error text must not contain.
  const std::string closed = LoopbackServer("").Url("/?key=secret");
  const LoopbackServer redirecting([](const auto&) {
    return LoopbackServer::Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
  });
  const LoopbackServer friendly("");
  // In order: a closed port, a scheme other than HTTP, a redirect to such a scheme, and a header
  // value whose line break would add a second header.
  const HttpRequest requests[] = {{.url = closed},
                                  {.url = "file:///etc/passwd"},
                                  {.url = redirecting.Url("/")},
                                  {.url = friendly.Url("/"), .headers = {{"X-Name", "a\r\nX-Admin: 1"}}}};
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.result, Result::ConnectionError) << request.url;
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, testing::AllOf(testing::Not(""), testing::Not(testing::HasSubstr("secret"))));
  }
}

TEST_F(HttpTest, ASilentServerTimesOutOrIsDroppedWithTheRun) {
  // Handlers block on this latch, so it is declared before the server and outlives it.
  std::latch testOver(1);
  const LoopbackServer server([&](const auto&) {
    testOver.wait();
    return LoopbackServer::Reply{};
  });
  // Stays pending until the restart, which must discard it without calling back.
  Http::Send({.url = server.Url("/")}, [](const HttpResponse&) { ADD_FAILURE(); });
  EXPECT_EQ(Fetch({.url = server.Url("/"), .timeoutSeconds = 0.1f}).result, Result::ConnectionError);
  // The request that timed out no longer counts, which leaves the silent one.
  EXPECT_EQ(Http::PendingCount(), 1);
  Restart();
  EXPECT_EQ(Http::PendingCount(), 0);
  // Lets the blocked handlers return before the server goes out of scope.
  testOver.count_down();
}

}  // namespace
}  // namespace Engine

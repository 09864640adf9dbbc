/*
 * Runs the web request helpers against a small server on the same machine. Requests are routines
 * handed to the scheduler, and their callbacks note success and status for the test to compare
 * with what the server received. The last two tests fetch the list of test devices through the
 * same kind of server, using settings registered as a resource beforehand.
 */
#include "engine/core/Scheduler.h"
#include "engine/platform/Storage.h"
#include "engine/scene/Resources.h"
#include "sdk/core/WenqUtils.h"
#include "sdk/utils/APICallWebController.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Kivra {
namespace {

using namespace APICallWebController;
using ::testing::ElementsAre;

struct WebCallsTest : EngineTest {
  // Runs a request to its end. The answer comes from outside the frame loop, so this waits for the
  // routine instead of stepping a fixed number of frames.
  void Finish(Routine routine) {
    const RoutineHandle handle = Scheduler::Run(std::move(routine));
    EXPECT_TRUE(AwaitOutside([&] { return !handle.IsRunning(); }));
  }

  std::vector<std::string> FetchTestDevices() {
    // Empty until the callback runs, which tells "no answer yet" from an empty list. The callback
    // writes to this local, so the wait must come before the return.
    std::optional<std::vector<std::string>> ids;
    WenqUtils::GetTestDevices([&](const std::vector<std::string>& fetched) { ids = fetched; });
    EXPECT_TRUE(AwaitOutside([&] { return ids.has_value(); }));
    return ids.value();
  }
  // Call before fetching. A later call points the next fetch at another server.
  static void UseSheetAt(const std::string& host) {
    Resources<TestDeviceSettings>::Register(TestDeviceSettings::RESOURCE_NAME, {host, "sheet", "s3cret"});
  }

  std::vector<std::pair<bool, int>> outcomes;
  Callback record = [this](bool success, const HttpResponse& response) {
    outcomes.emplace_back(success, response.status);
  };
};

TEST_F(WebCallsTest, EachFormOfRequestReachesTheServer) {
  const LoopbackServer server("hello");
  const std::string uri = server.Url("/api/login");
  const HttpFields form{{"name", "a&b c"}};
  // Sent without a callback: the server sees five requests but only four outcomes are noted.
  Finish(GetRequest(uri, nullptr));
  Finish(GetRequest(uri, "X-Token", "t1", record));
  Finish(PostRequest(uri, "a=1&b=2", record));
  Finish(PostRequest(uri, form, record));
  Finish(PostRequest(uri, "X-Token", "t2", form, record));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].headers.at("x-token"), "t1");
  EXPECT_EQ(requests[2].parameters.at("b"), "2");
  // The ampersand and the space must be encoded on the way, or the field would be split in two.
  EXPECT_EQ(requests[3].parameters.at("name"), "a&b c");
  EXPECT_EQ(requests[4].method, "POST");
  EXPECT_EQ(requests[4].headers.at("x-token"), "t2");
  EXPECT_EQ(outcomes, std::vector(4, std::pair(true, 200)));
  EXPECT_EQ(Logged("login:\nReceived: hello", Log::Severity::Info), 5);
}

TEST_F(WebCallsTest, FailuresAreLoggedAndReportedButAStoppedCallStaysSilent) {
  // Optional, so that the server can be shut down in the middle of the test.
  std::optional<LoopbackServer> server(std::in_place, "", 404);
  const std::string uri = server->Url("/page");
  Scheduler::Run(GetRequest(uri, record)).Stop();
  // Waits until the stopped request is really over, so that a late callback or log would be caught
  // by the counts below.
  ASSERT_TRUE(AwaitOutside([] { return Http::PendingCount() == 0; }));
  Finish(GetRequest(uri, record));
  server.reset();
  // Nobody listens at the address now, so there is no HTTP status and 0 is reported.
  Finish(GetRequest(uri, record));

  EXPECT_THAT(outcomes, ElementsAre(std::pair(false, 404), std::pair(false, 0)));
  EXPECT_EQ(Logged("page: HTTP Error: ", Log::Severity::Error), 1);
  EXPECT_EQ(Logged("page: Error: ", Log::Severity::Error), 1);
}

TEST_F(WebCallsTest, ADownloadIsATextureOnlyIfItDecodes) {
  // Two pixels, one red and one blue, at four bytes each.
  const Texture picture{{2, 1}, {255, 0, 0, 255, 0, 0, 255, 255}};
  picture.SavePng(options.dataDirectory / "picture.png");
  const LoopbackServer good(Storage::ReadFile(options.dataDirectory / "picture.png").value()), bad("no picture");

  std::vector<std::pair<bool, std::vector<uint8_t>>> results;
  const auto keep = [&](bool success, const std::optional<Texture>& texture) {
    results.emplace_back(success, texture.value_or(Texture{}).rgba);
  };
  Finish(GetTexture(good.Url(), keep));
  // The request itself succeeds, but the body is not an image, so the callback gets false and no
  // texture.
  Finish(GetTexture(bad.Url(), keep));
  EXPECT_THAT(results, ElementsAre(std::pair(true, picture.rgba), std::pair(false, Texture{}.rgba)));
}

TEST_F(WebCallsTest, TestDevicesAreTheFirstCellOfEveryRow) {
  const LoopbackServer server(R"({"range":"A1:A100","values":[["a","note"],[],["b"]]})");
  UseSheetAt(server.Url());
  // Only the first cell of a row is an id, so "note" is left out, and the empty row adds nothing.
  EXPECT_THAT(FetchTestDevices(), ElementsAre("a", "b"));
  EXPECT_EQ(server.Requests().at(0).path, "/v4/spreadsheets/sheet/values/A1:A100");
  EXPECT_EQ(server.Requests().at(0).parameters.at("key"), "s3cret");
}

TEST_F(WebCallsTest, AnyFailureMeansNoTestDevicesAndNeverShowsTheKey) {
  // No settings have been registered yet, which counts as the first of the seven failures below.
  EXPECT_TRUE(FetchTestDevices().empty());
  // In turn: no rows, an empty list of rows, a row that is not a list, broken JSON and a refusal.
  // The last two bodies contain the key, so a log that quoted the answer would reveal it.
  const std::pair<const char*, int> answers[] = {
      {"{}", 200}, {R"({"values":[]})", 200}, {R"({"values":[7]})", 200}, {"\"s3cret", 200}, {"bad key s3cret", 403}};
  for (const auto& [body, status] : answers) {
    const LoopbackServer server(body, status);
    UseSheetAt(server.Url());
    EXPECT_TRUE(FetchTestDevices().empty()) << body;
  }
  // The last server was destroyed with its loop round, so this fetch cannot connect. With the
  // first call and the five answers, that makes seven errors.
  EXPECT_TRUE(FetchTestDevices().empty());
  EXPECT_EQ(Logged("[default] [Error] Failed to fetch test devices: "), 7);
  EXPECT_EQ(Logged("s3cret"), 0);
}

}  // namespace
}  // namespace Kivra

/*
 * Tests remote configuration from the start-up fetch to the typed sections read from it. A test
 * scripts the services or writes a local file, runs start-up, and reads the outcome through `Hub`,
 * a section's `Instance` or the log. Callers can also queue up for the end of the fetch, and
 * several tests check the order in which they are served and that each is served once. Tests that
 * loop over cases restart between them, so that one case cannot lean on another.
 */
#include "AnalyticsTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/platform/Storage.h"
#include "sdk/analytics-platform/AnalyticsInstance.h"
#include "sdk/analytics-platform/backends/FirebaseAdapter.h"
#include "sdk/analytics-platform/backends/FirebaseMessagingAdapter.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"

namespace Kivra {
namespace {

using testing::ElementsAre;
namespace Hub = RemoteConfigInstance;

// The key in the remote data is the name of the type. The initialisers here are the last resort,
// behind a default set with `SetDefaultValue`.
struct ShopConfig : RemoteConfig<ShopConfig> {
  int discount = 10;
  std::string banner = "plain";
};
// Boost.Describe makes the listed members visible by name, so a new field has to be added here as
// well.
BOOST_DESCRIBE_STRUCT(ShopConfig, (), (discount, banner))

void AuthorShopDefault() {
  ShopConfig authored;
  authored.discount = 20;
  authored.banner = "authored";
  ShopConfig::SetDefaultValue(authored);
}

using RemoteConfigTest = AnalyticsTest;

TEST_F(RemoteConfigTest, ASectionKeepsItsDefaultUntilItIsForced) {
  Serve("ShopConfig", R"({"discount": 50, "unknown": 1})");
  AuthorShopDefault();
  StartAndFetch();
  const auto authored = ShopConfig::Instance();
  // The fetch has already brought 50, but a section goes on giving its default until `ForceFetch`
  // is called.
  EXPECT_EQ(authored->discount, 20);
  EXPECT_FALSE(authored->Fetched);

  authored->ForceFetch();
  const auto fetched = ShopConfig::Instance();
  EXPECT_EQ(fetched->discount, 50);
  // The remote text has no banner, and the gap is filled from the type's initialiser, not from the
  // authored default.
  EXPECT_EQ(fetched->banner, "plain");
  EXPECT_TRUE(fetched->Fetched && fetched->FetchDone);
  // Forcing replaces the instance and does not change it, so a pointer taken earlier keeps the old
  // values.
  EXPECT_EQ(authored->discount, 20);

  bool heard = false;
  fetched->OnFetched = [&](bool value) { heard = value; };
  // Forcing a section that is already fetched keeps the same instance but still notifies
  // `OnFetched`.
  fetched->ForceFetch();
  EXPECT_EQ(ShopConfig::Instance(), fetched);
  EXPECT_TRUE(heard);
  // The key exists under another type, so the result is null.
  EXPECT_EQ(Hub::Get<DebugConfigSDK>("ShopConfig"), nullptr);
}

TEST_F(RemoteConfigTest, AnUnusableValueGivesTheDefault) {
  // The number is how many error lines are expected. In the last case the banner is readable and
  // only the discount is not, yet the whole section is dropped: the banner reads "authored", not
  // "x".
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"{broken", 1}, {"[1]", 1}, {R"({"banner": "x", "discount": "high"})", 1}};
  for (const auto& [text, errors] : cases) {
    SCOPED_TRACE(text);
    Restart();
    ClearLog();
    Serve("ShopConfig", text);
    AuthorShopDefault();
    StartAndFetch();
    ShopConfig::Instance()->ForceFetch();
    EXPECT_EQ(ShopConfig::Instance()->banner, "authored");
    EXPECT_TRUE(ShopConfig::Instance()->Fetched);
    EXPECT_EQ(Logged("Failed to deserialize key ShopConfig: "), errors);
  }
}

TEST_F(RemoteConfigTest, EveryFailureOfTheServicesEndsTheFetchOnceWithTheDefaults) {
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { PlatformService().dependencyCheck.fails = true; }, "Could not resolve all Firebase dependencies"},
      {[] { PlatformService().dependencyCheck.throws = true; }, "Firebase initialization failed:"},
      {[] { RemoteService().fetch.fails = true; }, "Remote Config fetch timed out after 5 seconds."},
      {[] { RemoteService().fetch.delaySeconds = 6; }, "Remote Config fetch timed out after 5 seconds."},
      {[] { RemoteService().fetch.throws = true; }, "Task was canceled: "},
      {[] { RemoteService().activation.fails = true; }, "Task was canceled: "},
  };
  for (const auto& [breakService, line] : cases) {
    SCOPED_TRACE(line);
    Restart();
    ClearLog();
    Serve("ShopConfig", R"({"discount": 50})");
    // Broken only after the restart and before the fetch, so each case starts with working
    // services and has a single failure.
    breakService();
    StartAndFetch();
    EXPECT_LT(Time::RealNow(), 5.1f);
    // Runs to about 8 seconds, past the answer that was delayed by 6. That late answer must not
    // end the fetch a second time.
    RunFor(3);
    EXPECT_EQ(Logged(line), 1);
    EXPECT_EQ(Logged("[Kivra] OnFetched"), 1);
    EXPECT_FALSE(Hub::IsFetchSuccess());
    EXPECT_EQ(ShopConfig::Instance()->discount, 10);
    // A failed fetch stores no date, so it cannot pass for a recent one.
    EXPECT_FALSE(Prefs::Has(Hub::LastFetchDateKey));
  }
}

TEST_F(RemoteConfigTest, ALongFrameIsNoTimeOut) {
  runtime->Start();
  ASSERT_TRUE(RunUntil([] { return RemoteService().fetch.requestCount > 0; }));
  // One frame of 8 seconds is longer than the limit of 5. The request must still be given its
  // chance to finish, so a single long frame may not use up the limit.
  runtime->Step(8);
  AwaitFetchEnd();
  EXPECT_TRUE(Hub::IsFetchSuccess());
}

TEST_F(RemoteConfigTest, AFailingWaiterHoldsUpNoOther) {
  std::vector<int> order;
  Hub::TryCall([&] { order.push_back(2); });
  Hub::TryCall([] { throw std::runtime_error("a bad waiter"); });
  // The inner call is made while the waiters are being served, so it joins the queue during the
  // pass and must still run, after the others.
  Hub::TryCall([&] { Hub::TryCall([&] { order.push_back(3); }); });
  // Registered last but served first: those who wait with `TryWait` come before those who use
  // `TryCall`.
  Hub::TryWait([&] { order.push_back(1); });
  StartAndFetch();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_TRUE(Hub::IsFetchSuccess());
  EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("a bad waiter")));
}

TEST_F(RemoteConfigTest, OfflineTheFetchWaitsForAConnection) {
  Device::Current().isInternetReachable = false;
  int waited = 0, called = 0;
  Hub::TryWait([&] { ++waited; });
  Hub::TryCall([&] { ++called; });
  runtime->Start();
  RunFor(4.9);
  EXPECT_EQ(waited, 0);
  // After 16.9 seconds in all, `TryWait` has given up on the connection and run its callback once,
  // while `TryCall` holds out for a finished fetch.
  RunFor(12);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(Log::IsEnabled());

  Device::Current().isInternetReachable = true;
  // The fetch resumes without another start, and the waiter served while offline is not needed for
  // it.
  AwaitFetchEnd();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(Hub::IsFetchSuccess());
}

TEST_F(RemoteConfigTest, WithoutABackendTheOfflineOneAnswersForAnyPlatform) {
  AuthorShopDefault();
  // Registers one adapter by hand and runs only the late step, so no remote backend is there and
  // the dummy one has to answer the fetch.
  FirebaseAdapter::Initialize();
  AnalyticsPlatformInstance::Register(std::make_shared<FirebaseAdapter>());
  AnalyticsStartUp::Late();
  RunFor(1);
  EXPECT_TRUE(Hub::IsFetchDone());
  EXPECT_EQ(Logged("DummyRemoteConfigAdapter Fetch"), 1);
  EXPECT_EQ(Hub::Get<ShopConfig>("ShopConfig")->discount, 20);
  EXPECT_EQ(Logged("VantorelAnalyticsSettings_Android is missing", Log::Severity::Error), 1);
}

TEST_F(RemoteConfigTest, TheLogStaysOnOnlyForAListedDebugDevice) {
  const std::string id = Device::Current().advertisingId;
  const std::pair<std::string, bool> cases[] = {
      {R"({"EnableDebug": true, "TestingIDs": [")" + id + R"("]})", true},
      {R"({"EnableDebug": false, "TestingIDs": [")" + id + R"("]})", false},
      {R"({"EnableDebug": true, "TestingIDs": ["another"]})", false},
      {R"({"EnableDebug": true, "TestingIDs": null})", false},
  };
  for (const auto& [section, staysOn] : cases) {
    Restart();
    ClearLog();
    // Lets the log switch take effect in this test; otherwise lines would be recorded whether the
    // log is on or off.
    Log::IgnoreSwitch(false);
    Storage::WriteFile(Storage::DataDirectory() / "remote.json", R"({"DebugConfigSDK": )" + section + "}");
    StartAndFetch();
    // The id is logged in each case, since that happens before the switch is decided. "Fetch
    // Success" comes afterwards, so its count, 1 or 0, matches `staysOn`.
    EXPECT_EQ(Logged("DebugConfigSDK: " + id), 1);
    EXPECT_EQ(Logged("Fetch Success"), staysOn) << section;
  }
}

TEST_F(RemoteConfigTest, AnUnreadableAdvertisingIdMatchesNothingAndStopsNothing) {
  struct NoJava : JavaBridge {
    JavaRef New(const std::string&, const JavaArgs&) override { return nullptr; }
    // The one method that throws, so code that asks Java for a class meets a real failure and not
    // just a null.
    JavaRef Class(const std::string&) override { throw JavaError("no such class"); }
    JavaRef CurrentActivity() override { return nullptr; }
    JavaRef Proxy(const std::string&, ProxyHandler) override { return nullptr; }
  };
  JavaBridge::Install(std::make_shared<NoJava>());
  Serve("DebugConfigSDK", R"({"EnableDebug": true, "TestingIDs": [""]})");
  StartAndFetch();
  EXPECT_FALSE(Log::IsEnabled());
  // This line shows that start-up carried on after the failure.
  EXPECT_EQ(Logged("IsFirebaseLinkAdmob"), 1);
}

TEST_F(RemoteConfigTest, TheStoredHourAndExpiryDecideTheCacheAge) {
  // A stored hour that cannot be read counts as no earlier fetch, so the requested cache age is 0
  // and the values are fetched fresh.
  Prefs::SetString(Hub::LastFetchDateKey, "not an hour");
  Prefs::SetInt(Hub::TimeExpireKey, 9);
  Serve("DebugConfigSDK", R"({"CacheExpirationDays": 2})");
  StartAndFetch();
  EXPECT_EQ(RemoteService().requestedCacheAgeDays, 0);
  EXPECT_EQ(Prefs::GetString(Hub::LastFetchDateKey), "2026-03-02-12");

  // Noon exactly two days after the stored hour is due, and one minute earlier is not. The served
  // expiry of 2 has therefore replaced the stored 9, under which neither moment would be due.
  SimulateWallClock(DateTime::From(2026, 3, 4, 12));
  EXPECT_TRUE(Hub::ShouldFetchNow());
  SimulateWallClock(DateTime::From(2026, 3, 4, 11, 59));
  Restart();
  StartAndFetch();
  EXPECT_EQ(RemoteService().requestedCacheAgeDays, 2);
}

TEST_F(RemoteConfigTest, RawValuesAreReadInTheTypeAskedFor) {
  // "share" is a number written as text and must still be read as one.
  Storage::WriteFile(Storage::DataDirectory() / "remote.json",
                     R"({"count": 12, "share": "0.5", "on": true, "text": "a\r\nb"})");
  StartAndFetch();
  EXPECT_EQ(Hub::GetLong("count"), 12);
  EXPECT_EQ(Hub::GetDouble("share"), 0.5);
  EXPECT_TRUE(Hub::GetBoolean("on"));
  EXPECT_EQ(Hub::GetString("text"), "a\nb");
  EXPECT_EQ(Hub::GetString("missing"), std::nullopt);
  // A value of the wrong type gives 0 and one log line. The missing key above gives no value and
  // logs nothing, which is why the count below is 1.
  EXPECT_EQ(Hub::GetLong("text"), 0);
  EXPECT_EQ(Logged("Failed to load remote data: "), 1);
}

TEST_F(RemoteConfigTest, TokensAndKeysStayOutOfTheLog) {
  // Puts one secret in a nested object and one inside an array, so masking has to reach both
  // depths.
  Serve("AnalyticsConfigSDK", R"({"adjustSettings": {"AppToken": "s3cret"}, "networks": [{"AppKey": "s3cret"}]})");
  // The text breaks off inside the secret and cannot be parsed, so the error message must not
  // quote it.
  Serve("ShopConfig", R"({"ApiKey": "s3cret)");
  StartAndFetch();
  ShopConfig::Instance();
  EXPECT_EQ(Logged(R"(AnalyticsConfigSDK loaded from remote {"adjustSettings":{"AppToken":"***"})"), 1);
  EXPECT_EQ(Logged("Adjust appToken: ***"), 1);
  EXPECT_EQ(Logged("Failed to deserialize key ShopConfig"), 1);
  EXPECT_EQ(Logged("s3cret"), 0);
}

TEST_F(RemoteConfigTest, CallersShareOneCheckOfThePlatform) {
  AnalyticsStartUp::Early();
  std::vector<std::string> heard;
  const auto ask = [&](const char* who) {
    AnalyticsPlatformInstance::TryCall([&heard, who](EAnalyticsPlatform) { heard.push_back(who); });
  };
  const auto askForId = [&] {
    AnalyticsPlatformInstance::TryGetInstanceId(
        [&](const std::string& id, EAnalyticsPlatform) { heard.push_back(id.empty() ? "no id" : "id"); });
  };
  // These calls are made before the platform has been checked, so they have to wait and then share
  // the result of a single check.
  ask("first");
  ask("second");
  // Of these two requests, one is answered without an id ahead of everything else, and the other
  // gets the id once the check is over.
  askForId();
  askForId();
  AnalyticsInstance::TryCall([&] { heard.push_back("prepared"); });
  RunFor(1);
  // Preparation is over by now and this callback is dropped, whereas a question about the platform
  // is still answered at once.
  AnalyticsInstance::TryCall([&] { heard.push_back("too late"); });
  ask("at once");
  EXPECT_THAT(heard, ElementsAre("no id", "prepared", "first", "second", "id", "at once"));
  EXPECT_EQ(PlatformService().dependencyCheck.requestCount, 1);
}

TEST_F(RemoteConfigTest, TheMessagingTokenIsRequestedOnlyWhenAllowedAndNeverLogged) {
  for (const bool allowed : {false, true}) {
    Restart();
    const auto adapter = std::make_shared<FirebaseMessagingAdapter>();
    MessagingInstance::RegisterAdapter(adapter);
    std::string title;
    adapter->EventOnMessageReceived = [&](const Services::PushMessage& message) { title = message.title; };
    // Doubled braces stand for single ones in `fmt`, so the section reads
    // {"LogFirebaseMessagingToken": false} in the first round.
    Serve("FirebaseConfig", fmt::format(R"({{"LogFirebaseMessagingToken": {}}})", allowed));
    StartAndFetch();
    Step();
    // Messages have to arrive in both rounds, whether or not the token may be requested.
    Services::MessagingService::Current().onMessageReceived({"Hello"});
    EXPECT_EQ(title, "Hello");
    ASSERT_EQ(adapter->Token().empty(), !allowed);
    // The count is compared with a bool: one line when allowed, none otherwise. The line reports
    // that a token came, and the next check makes sure that the token itself is not in the log.
    EXPECT_EQ(Logged("Firebase token received: "), allowed);
    EXPECT_TRUE(!allowed || Logged(adapter->Token()) == 0);
  }
}

}  // namespace
}  // namespace Kivra

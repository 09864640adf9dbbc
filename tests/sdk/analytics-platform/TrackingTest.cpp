/*
 * Drives the analytics hub, its adapters and the session tracker, then checks the exact records
 * that come out. Ad revenue goes in through the core wrapper, events and properties straight
 * through the hub, and results are read back from the journal files, the log or a loopback server.
 * Remote configuration has to be served before the fetch that reads it, so tests follow the order
 * restart, serve, start, act, compare. Several checks compare whole texts, which makes key order
 * and number format part of what is pinned.
 */
#include "AnalyticsTest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Resources.h"
#include "sdk/analytics-platform/backends/AdjustAdapter.h"
#include "sdk/analytics-platform/backends/DummyTrackingAdapter.h"
#include "sdk/analytics-platform/backends/TarnwellTrackingAdapter.h"
#include "sdk/analytics-platform/tracking/SessionTracker.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/core/AdjustAdapterWrapper.h"
#include "sdk/core/WenqUtils.h"
#include "services/attribution/AttributionService.h"
#include "support/JsonLines.h"
#include "support/LoopbackServer.h"

namespace Kivra {
namespace {

using Services::AttributionService;
using Services::AttributionSettings;
using testing::ElementsAre;
using testing::HasSubstr;

struct BrokenSink : MmpAdapter {
  using MmpAdapter::LogEvent;
  void LogEvent(const std::string&, const EventPairs&) override { throw std::runtime_error("broken"); }
  void SetUserProperty(const std::string&, const OptionalText&) override { throw std::runtime_error("broken"); }
  void TrackAdRevenue(MediationType, const std::string&, double, const std::string&, const std::string&,
                      const std::string&, const std::string&) override {
    throw std::runtime_error("broken");
  }
};

class TrackingTest : public AnalyticsTest {
 protected:
  static TrackingManager& Hub() { return *TrackingManager::I(); }

  // Goes through the wrapper as game code would, so the hub must already be installed there. The
  // revenue is fixed at 2: an amount in the expectations is either this 2 or a 0 put there by a
  // rule.
  static void Earn(MediationType mediation, AdTypes format) {
    TrackingManagerWrapper::I()->TrackAdRevenue(mediation, format, 2, "net", "USD", "unit", "place", 0.5);
  }

  // "label=value " for each entry of the journal.
  static std::string Amounts(const std::string& file, const std::string& kind, const char* label, const char* value) {
    std::string text;
    for (const Json& entry : JournalEntries(file, kind)) {
      // The value is addressed by JSON pointer because events keep it nested under "parameters"
      // while partner records have it at the top. Reading it as int turns 2.0 into "2"; a missing
      // member throws and fails the test.
      text += fmt::format("{}={} ", entry.at(label).get<std::string>(), entry.at(Json::json_pointer(value)).get<int>());
    }
    // Drops the blank after the last entry. With no matching entries the result is "", which is
    // how the tables state that nothing was sent.
    return std::string(Trimmed(text));
  }
  static std::string EventRevenues() { return Amounts("analytics.jsonl", "event", "name", "/parameters/value"); }
  static std::string PartnerRevenues() { return Amounts("attribution.jsonl", "ad_revenue", "source", "/revenue"); }

  // Clears the journals so that a table row sees its own amounts and not those of the row before.
  void RestartWithoutJournals() {
    for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
      std::filesystem::remove(options.dataDirectory / file);
    }
    Restart();
  }

  // Settings and the served flag go in between the early and the late start, so both are there
  // when the late start and its fetch run. The partner session is made to fail because an
  // answering partner adds user properties of its own, and the realtime test compares a body whose
  // sole property is "before".
  void StartRealtime(const std::string& host) {
    AnalyticsStartUp::Early();
    Resources<RealtimeSettings>::Register(RealtimeSettings::RESOURCE_NAME, {host, "letmein"});
    Serve("AnalyticsConfigSDK", R"({"UseTarnwellRealtime": true})");
    AttributionService::Current().session.fails = true;
    AnalyticsStartUp::Late();
    AwaitFetchEnd();
  }
  // Waits until no request is pending, then gives the loop one more turn before the caller looks
  // at the outcome. A failed ASSERT leaves this helper but not the calling test.
  void AwaitUploads() {
    ASSERT_TRUE(AwaitOutside([] { return Http::PendingCount() == 0; }));
    Step();
  }

  // One value of each kind a sink has to write. The sinks differ: the platform gets "none", "True"
  // and "rewarded" where the realtime body has null, true and 5.
  const EventPairs everyKind{{"nothing", nullptr}, {"text", "t"},    {TrackingParam::success, true},
                             {"whole", 3},         {"single", 0.5f}, {"member", AdTypes::rewarded}};
};

TEST_F(TrackingTest, ThePlatformGetsNamesTextsAndNumbersEvenFromBeforeItWasReady) {
  runtime->Start();
  // Sent before the fetch has ended, so the event must be held and delivered later. The blank in
  // the name is dropped on the way: "level start" arrives as "levelstart".
  Hub().LogEvent("level start", everyKind);
  // An empty text is not passed on as such but arrives as "none", the same word that stands for a
  // null parameter.
  Hub().SetUserProperty(UserPropertyKey::res_coin, "");
  AwaitFetchEnd();
  EXPECT_THAT(TrackedEvents(), ElementsAre(R"(levelstart {"nothing":"none","text":"t","success":"True","whole":3,)"
                                           R"("single":0.5,"member":"rewarded"})"));
  EXPECT_EQ(TrackedProperty("res_coin"), "none");
}

TEST_F(TrackingTest, AFailingSinkHoldsUpNoOther) {
  const auto broken = std::make_shared<BrokenSink>();
  Hub().AddAdapter(broken);
  // Adding the same sink again must have no effect: the single skin event below may log the error
  // once, not twice.
  Hub().AddAdapter(broken);
  // Puts the same throwing object on the partner side too, so the ad revenue sent later has to get
  // past it to reach the attribution journal.
  Hub().AddMmpAdapter(broken);
  Hub().AddAdapter(std::make_shared<DummyTrackingAdapter>());
  StartAndFetch();
  Hub().LogEvent(TrackingEvent::skin, EventMap{{TrackingParam::id, 4}});
  Hub().SetUserProperty(UserPropertyKey::current_level, "7");
  EXPECT_EQ(Logged("Error when sending analytic event: broken"), 1);
  EXPECT_EQ(Logged("LogEvent: <color=#FF00FF>skin</color>\n<color=#00FF00>id : 4</color>"), 1);
  EXPECT_EQ(TrackedProperty("current_level"), "7");
  Earn(MediationType::max, AdTypes::banner);
  EXPECT_EQ(PartnerRevenues(), "applovin_max_sdk=2");
  // The level was set as the text "7" but goes out with the revenue event as the number 7, without
  // quotes.
  EXPECT_THAT(TrackedEvents().back(), HasSubstr(R"("level":7)"));
}

TEST_F(TrackingTest, BadArgumentsFailBeforeAnySinkIsReached) {
  StartAndFetch();
  // The whole text must be a number. Accepting a leading part would turn "7th" into 7 and hide the
  // mistake.
  EXPECT_THROW(Hub().SetUserProperty("current_level", "7th"), std::invalid_argument);
  // The plain text "level" and TrackingParam::level name the same key. A duplicate throws instead
  // of letting one value replace the other.
  EXPECT_THROW(Hub().LogEvent("twice", EventMap{{"level", 1}, {TrackingParam::level, 2}}), std::invalid_argument);
  // The bad property was dropped before delivery: an unset property reads back as "".
  EXPECT_EQ(TrackedProperty("current_level"), "");
}

TEST_F(TrackingTest, RevenueFollowsTheCostCenterRules) {
  using enum MediationType;
  // Each row gives a configuration section, one ad and the amounts expected in journal order. Rule
  // lists may mix names and numbers, as in ["ZeroRevenueNativeAdmob", 4], and null is accepted.
  // Zeroed events are still sent, with 0 instead of 2. The partner gets the full 2 in every row,
  // even with UseCostCenter off, when no event is sent at all; costcenter_s2sbidding is reported
  // to it under two sources.
  const struct {
    const char* section;
    MediationType mediation;
    AdTypes format;
    const char* events;
    const char* partner;
  } cases[] = {
      {"{}", admob, AdTypes::rewarded, "ad_impression=2 ad_impression_admob=2 ad_revenue_sdk=2", "admob_sdk=2"},
      {R"({"trackingCase": ["ZeroRevenueNativeAdmob", 4]})", admob, AdTypes::native,
       "ad_impression_native_admob=2 ad_impression=0 ad_impression_admob=0 ad_revenue_sdk=0", "admob_sdk=2"},
      {R"({"trackingCase": [1]})", admob, AdTypes::native_banner,
       "ad_impression_native_banner=2 ad_impression=0 ad_impression_admob=0 ad_revenue_sdk=2", "admob_sdk=2"},
      {R"({"trackingCase": [2, 3]})", pubscale, AdTypes::native, "ad_impression_admob=2 ad_revenue_sdk=2",
       "admob_sdk=2"},
      {R"({"trackingCase": [2]})", ironSource, AdTypes::banner,
       "ad_impression=2 ad_impression_mediation=2 ad_revenue_sdk=2", "ironsource_sdk=2"},
      {R"({"trackingCase": null})", yandex, AdTypes::banner,
       "ad_impression=2 ad_impression_mediation=2 ad_impression_admob=2 ad_revenue_sdk=2", "unknown=2"},
      {"{}", costcenter_s2sbidding, AdTypes::banner,
       "ad_impression=2 ad_impression_mediation=2 in_house_mediation_revenue=2 ad_revenue_sdk=2",
       "ironsource_sdk=2 adx_sdk=2"},
      {R"({"UseCostCenter": false})", admob, AdTypes::native, "", "admob_sdk=2"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.section);
    // Rules are read at the start, so each row needs a fresh start with its section served first.
    RestartWithoutJournals();
    Serve("AnalyticsConfigSDK", each.section);
    StartAndFetch();
    Earn(each.mediation, each.format);
    EXPECT_EQ(EventRevenues(), each.events);
    EXPECT_EQ(PartnerRevenues(), each.partner);
  }
}

TEST_F(TrackingTest, AdEventsCarryTheContext) {
  StartAndFetch();
  // Both ad events below carry this as time_event 2, in whole seconds.
  RunFor(2.5);
  Hub().SetLocation("home");
  // This location belongs to the native fullscreen ad event, which reports "break". The revenue
  // event for the same format still reports "home", as the last expectation shows.
  Hub().SetNativeFullscreenLocation("break");
  Hub().TrackingAdEvent(MediationType::admob, "net", AdTypes::native_fullscreen, AdState::Loaded, "place", "none", 1.5f,
                        0, 2);
  // The error text is cut to 100 characters, counted as characters and not bytes. Each é takes two
  // bytes in UTF-8, so a cut at 100 bytes would leave 50 of the 150.
  Hub().TrackingMediationEvent(MediationType::max, MediationState::InitializeFailed,
                               EncodeUtf8(std::u32string(150, U'é')));
  Earn(MediationType::admob, AdTypes::native_fullscreen);

  const auto events = TrackedEvents();
  EXPECT_EQ(events.at(0), R"(ads {"play_mode":"none","ad_format":"rewarded_inter","level":0,"ad_network":"net",)"
                          R"("ad_state":"Loaded","ad_button":"none","location":"break","mediation":"admob",)"
                          R"("time_event":2,"placement":"place","ad_error_code":"none","ad_load_time":1.5,)"
                          R"("ad_show_time":0.0,"ad_load_retry":2})");
  EXPECT_EQ(events.at(1), R"(mediation {"mediation_state":"InitializeFailed","mediation":"max","time_event":2,)"
                          R"("ad_error_code":")" +
                              EncodeUtf8(std::u32string(100, U'é')) + R"("})");
  EXPECT_EQ(events.back(), R"(ad_revenue_sdk {"ad_platform":"admob","ad_network":"net","ad_format":"rewarded_inter",)"
                           R"("value":2.0,"currency":"USD","play_mode":"none","level":0,"location":"home",)"
                           R"("placement":"place"})");
}

TEST_F(TrackingTest, ATestDeviceMarksOnlyItsImpressionAndRevenueEvents) {
  // The sheet answers with a single cell holding this device's own advertising id, which makes it
  // a test device.
  const LoopbackServer sheet(R"({"values": [[")" + Device::Current().advertisingId + R"("]]})");
  runtime->Start();
  Resources<TestDeviceSettings>::Register(TestDeviceSettings::RESOURCE_NAME, {sheet.Url(), "sheet", "key"});
  AwaitFetchEnd();
  // The request awaited here is the one for the sheet. The list must have arrived before the ad is
  // earned, or the events would go out without the mark.
  AwaitUploads();
  Earn(MediationType::admob, AdTypes::native);
  // Three of the four events get the "_test" ending; ad_impression_native_admob keeps its plain
  // name. The amounts stay at 2.
  EXPECT_EQ(EventRevenues(),
            "ad_impression_native_admob=2 ad_impression_test=2 ad_impression_admob_test=2 ad_revenue_sdk_test=2");
}

TEST_F(TrackingTest, TheRealtimeSinkPostsEachEventWithThePropertiesSoFar) {
  const LoopbackServer server("");
  Device::Current().appVersion = "2.1";
  StartRealtime(server.Url());
  // One second after the Unix epoch, so "_ts" must read 1000: the time is sent in milliseconds.
  SimulateWallClock(DateTime::From(1970, 1, 1, 0, 0, 1));
  Hub().SetUserProperty("before", "1");
  Hub().LogEvent(TrackingEvent::skin, everyKind);
  // Set after the event but before its upload is awaited. Its absence from the body shows that the
  // properties are captured when the event is logged, not when the request finishes.
  Hub().SetUserProperty("after", "2");
  AwaitUploads();

  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method + request.path, "POST/push");
  EXPECT_EQ(request.headers.at("x-api-key"), "letmein");
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
  EXPECT_EQ(request.body, R"({"_ts":1000,"app_id":"example.untitled","app_version":"2.1","event_name":"skin",)"
                          R"("parameters":{"nothing":null,"text":"t","success":true,"whole":3,"single":0.5,)"
                          R"("member":5},"user_properties":{"before":"1"}})");
}

TEST_F(TrackingTest, ARefusedOrUnreachableUploadIsLoggedAndLost) {
  // Held in an optional so that the server can be shut down halfway through the test.
  std::optional<LoopbackServer> server(std::in_place, "", 503);
  StartRealtime(server->Url());
  Hub().LogEvent("refused");
  AwaitUploads();
  // One request for one event: a refusal is not followed by another try.
  EXPECT_EQ(server->Requests().size(), 1u);
  EXPECT_EQ(Logged("Failed to send event. Status code: ServiceUnavailable"), 1);

  // From here nothing listens at the address, so the next upload fails without any status and
  // takes the other error path.
  server.reset();
  Hub().LogEvent("unreachable");
  AwaitUploads();
  EXPECT_EQ(Logged("An error occurred: "), 1);
  EXPECT_EQ(Logged("Payload: "), 1);
  // The payload is written to the log on failure, but the key sent in the request header must not
  // appear there.
  EXPECT_EQ(Logged("letmein"), 0);
}

TEST_F(TrackingTest, SessionsAreCountedByTheDay) {
  // Each call plays one launch of the game. The counts carry over the restart, and the clock is
  // set before the tracker is made so that the launch falls on the intended day.
  const auto session = [&](DateTime at) {
    Restart();
    SimulateWallClock(at);
    MakeSessionTracker();
    StartAndFetch();
    return fmt::format("session {}/{}, day {}, weekday {}", TrackedProperty("session"),
                       TrackedProperty("session_in_day"), TrackedProperty("active_day"), TrackedProperty("week_day"));
  };
  // 7 March 2026 is a Saturday. Weekdays run from 0 for Sunday, hence 6 here and 0 on the
  // following day.
  EXPECT_EQ(session(DateTime::From(2026, 3, 7, 9)), "session 1/1, day 0, weekday 6");
  EXPECT_EQ(session(DateTime::From(2026, 3, 7, 23)), "session 2/2, day 0, weekday 6");
  // Two hours after the previous launch but on a new date, so both session counts return to 1 and
  // the active day moves from 0 to 1.
  EXPECT_EQ(session(DateTime::From(2026, 3, 8, 1)), "session 1/1, day 1, weekday 0");
  // With this text in place of the stored date, the active day on 8 March comes out as 0 instead
  // of 1, while the session counts carry on.
  Prefs::SetString("FirstOpenDateKey", "7.3.26");
  EXPECT_EQ(session(DateTime::From(2026, 3, 8, 2)), "session 2/2, day 0, weekday 0");
  // The clock still stands at 8 March: 31 + 28 + 8 = 67, so the count starts at 1 on 1 January.
  EXPECT_EQ(TrackingManager::DayOfYear(), 67);
}

TEST_F(TrackingTest, ASessionIsCountedEvenWhenItsTrackerHasGone) {
  // The platform becomes ready after two seconds while the tracker is destroyed after one. The
  // session event must therefore not depend on the tracker still being alive.
  PlatformService().dependencyCheck.delaySeconds = 2;
  Destroy(MakeSessionTracker(), 1);
  StartAndFetch();
  EXPECT_THAT(TrackedEvents(), ElementsAre(R"(user_behaviour {"app_open_hour":12})"));
}

TEST_F(TrackingTest, ThePartnersAnswersBecomeUserProperties) {
  StartAndFetch();
  RunFor(0.1);
  EXPECT_NE(AdjustAdapterWrapper::FirebaseAppInstanceId(), "");
  EXPECT_NE(TrackedProperty("attribution_id"), "");
  EXPECT_EQ(TrackedProperty("adjust_network"), "Organic");
  // No cost came with the first answer, and a missing amount is written as "none" rather than 0.
  EXPECT_EQ(TrackedProperty("adjust_cost_amount"), "none");

  // A later change is passed on during this call; no step is needed before the properties are
  // read.
  AttributionService::Current().ChangeAttribution({.campaign = "spring", .costAmount = 0.25});
  EXPECT_EQ(TrackedProperty("adjust_campaign"), "spring");
  EXPECT_EQ(TrackedProperty("adjust_cost_amount"), "0.25");

  // Partner events follow the same text rules as platform events: the blank leaves the name and
  // true becomes "True".
  Hub().LogMMPEvent("to ken", EventMap{{"won", true}});
  EXPECT_THAT(Dump(JournalEntries("attribution.jsonl", "event").at(0)),
              HasSubstr(R"("name":"token","parameters":{"won":"True"})"));
}

TEST_F(TrackingTest, ThePartnersStartAlwaysHasAResult) {
  // Only the last row starts the service. The second reports success although the adapter starts
  // nothing, because manual starting is turned off; missing settings, an empty token and a
  // throwing service all report failure.
  const struct {
    std::optional<AttributionSettings> settings;
    const char* remoteToken;
    bool serviceThrows, result, started;
  } cases[] = {
      {std::nullopt, "token", false, false, false},
      {AttributionSettings{.startManually = false}, "", false, true, false},
      {AttributionSettings{}, "", false, false, false},
      {AttributionSettings{}, "token", true, false, false},
      {AttributionSettings{}, "token", false, true, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Restart();
    if (each.settings) Resources<AttributionSettings>::Register("Adjust", *each.settings);
    AttributionService::Current().session.throws = each.serviceThrows;
    const auto config = std::make_shared<AnalyticsConfigSDK>();
    config->adjustSettings.AppToken = each.remoteToken;

    AdjustAdapter adapter;
    // Stays empty until the callback runs, so comparing it with a plain bool also proves that the
    // callback was called.
    std::optional<bool> result;
    // Registered before Init and checked right after it, without a step: the result has to be
    // known when Init returns.
    adapter.WaitForInitialization([&](bool started) { result = started; });
    adapter.Init(config);
    EXPECT_EQ(result, each.result);
    EXPECT_EQ(AttributionService::Current().IsStarted(), each.started);
  }
}

}  // namespace
}  // namespace Kivra

#include <climits>
#include <set>

#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/platform/Random.h"
#include "engine/platform/Storage.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, TheLogSwitchSparesFaultsAndEndsWithTheRun) {
  // Makes the switch count, so that SetEnabled(false) really silences the error below.
  Log::IgnoreSwitch(false);
  Log::SetEnabled(false);
  Log::Error("hushed");
  Log::Write(Log::Severity::Fault, "broken");
  EXPECT_EQ(Logged("hushed"), 0);
  EXPECT_EQ(TakeFaults().size(), 1u);
  // Logging is never switched on again here, so the restart must do it.
  Restart();
  Log::Info("heard {}", 1);
  EXPECT_EQ(Logged("heard 1"), 1);
}

TEST_F(PlatformTest, MarkupIsStrippedFromALogThatIsNoTerminal) {
  Log::SetSink(nullptr);
  testing::internal::CaptureStderr();
  // A lone < and a tag without its closing bracket are plain text and must be kept.
  Log::Warning("<color=#FF4444>a < b</color> <color=");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: a < b <color=\n");
}

TEST_F(PlatformTest, ASeedGivesTheSameNumbersEverywhere) {
  // The C++ standard gives 9981545732273789042 as the 10,000th number of this seed.
  Random::Seed(5489);
  // Uses up 9,999 numbers, one per call, so that the next draw is the 10,000th.
  for (int i = 1; i < 10'000; ++i) Random::Value();
  // The expected value is that number modulo one million: its last six digits.
  EXPECT_EQ(Random::Range(0, 1'000'000), 789'042);
}

TEST_F(PlatformTest, RandomDrawsStayInTheirRanges) {
  std::set<int> drawn;
  for (int i = 0; i < 500; ++i) {
    drawn.insert(Random::Range(-1, 2));
    EXPECT_NEAR(Random::Range(2.0f, 3.0f), 2.5f, 0.5f);
    EXPECT_LE(SqrLength(Random::InsideUnitCircle()), 1);
  }
  // The upper bound of an integer range is excluded, and 500 draws are ample to see the three
  // values left.
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(Random::Range(4, 4), 4);
  // The width of this range does not fit in an int, so it must be computed in a wider type.
  EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(PlatformTest, DatesFormatAndParse) {
  const char* pattern = "yyyy-MM-dd HH:mm:ss.fff";
  const DateTime leapDay = DateTime::From(2024, 2, 29, 23, 5, 9).AddSeconds(0.25);
  EXPECT_EQ(leapDay.Format(pattern), "2024-02-29 23:05:09.250");
  EXPECT_EQ(DateTime::Parse("2024-02-29 23:05:09.250", pattern), leapDay);
  // Days count from Sunday as 0, so this Thursday is 4.
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.Date().UnixMilliseconds(), 1'709'164'800'000);
  EXPECT_EQ(DateTime::From(1, 1, 1).ticks, 0);
  // Adding far too much stops at the last year instead of overflowing.
  EXPECT_EQ(DateTime{INT64_MAX}.AddSeconds(1e30).Format("yyyy"), "9999");
  // Covers days, months and years that do not exist, fields of the wrong width, wrong separators,
  // a trailing space and empty text.
  for (const char* bad : {"2023-02-29", "2024-13-01", "0000-01-01", "2024-1-011", "2024/01/01", "2024-01-01 ", ""}) {
    EXPECT_FALSE(DateTime::Parse(bad, "yyyy-MM-dd")) << bad;
  }
}

TEST_F(PlatformTest, TheSimulatedWallClockFollowsTheSteps) {
  RunFor(1);
  // Set in the middle of a run, so the second already simulated must not be added to the new time.
  const DateTime moved = DateTime::From(2030, 1, 1);
  SimulateWallClock(moved);
  RunFor(2);
  EXPECT_NEAR(DateTime::Now().SecondsSince(moved), 2, 1e-3);
}

TEST_F(PlatformTest, TheDeviceIdStaysWithTheDataDirectory) {
  const std::string id = Device::Current().uniqueId;
  EXPECT_EQ(id.size(), 32u);
  // The id must not reveal the machine's own, so even its first eight characters may not occur
  // there. Without such a file the check passes.
  EXPECT_THAT(Storage::ReadFile("/etc/machine-id").value_or(""), testing::Not(testing::HasSubstr(id.substr(0, 8))));
  Restart();
  EXPECT_EQ(Device::Current().uniqueId, id);

  const std::string fromAnotherMachine(32, 'a');
  // The stored id wins over anything derived from this machine. It takes effect after the restart.
  Storage::WriteFile(Storage::DataDirectory() / "device-id", fromAnotherMachine);
  Restart();
  EXPECT_EQ(Device::Current().uniqueId, fromAnotherMachine);
}

TEST_F(PlatformTest, TheDesktopAnswersTheDeviceQuestionsMeantForJava) {
  JavaBridge& java = JavaBridge::Current();
  // Set to an unusual value, so that the 42 read through the Java calls must come from the device
  // data.
  Device::Current().appVersionCode = 42;
  const JavaRef activity = java.CurrentActivity();
  const auto package = activity->Call<JavaRef>("getPackageManager")
                           ->Call<JavaRef>("getPackageInfo", activity->Call<std::string>("getPackageName"), 0);
  EXPECT_EQ(package->Get<int>("versionCode"), 42);

  const auto configuration = activity->Call<JavaRef>("getResources")->Call<JavaRef>("getConfiguration");
  EXPECT_EQ(configuration->Get<int>("smallestScreenWidthDp"), 360);

  const auto info = java.Class("com.google.android.gms.ads.identifier.AdvertisingIdClient")
                        ->Call<JavaRef>("getAdvertisingIdInfo", activity);
  EXPECT_EQ(info->Call<std::string>("getId"), Device::Current().advertisingId);

  // Calls without a desktop answer throw rather than return a made-up value.
  EXPECT_THROW(activity->Call("finish"), JavaError);
  EXPECT_THROW(java.New("android.os.Bundle"), JavaError);
}

}  // namespace
}  // namespace Engine

/*
 * Pins down the small helpers for number and time text, angles, points, collections, ordered maps,
 * device facts and screenshots. Most tests feed fixed input to static functions and compare exact
 * results, with ties, limits and bad input among the cases. The device tests set the simulated
 * device, or put in a failing Java bridge, and read the answers back through the helpers.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/platform/Screen.h"
#include "sdk/core/WenqUtils.h"
#include "sdk/utils/AbbrevationUtility.h"
#include "sdk/utils/BuildVersionManager.h"
#include "sdk/utils/CircularArray.h"
#include "sdk/utils/CollectionExtensions.h"
#include "sdk/utils/DeviceTypeChecker.h"
#include "sdk/utils/Dict.h"
#include "sdk/utils/Math2DUlts.h"
#include "sdk/utils/SnapTexture.h"
#include "support/EngineTest.h"

namespace Kivra {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using UtilsTest = EngineTest;

// Compares within 0.001, since results of trigonometry and roots seldom match exactly.
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-3f; }

TEST_F(UtilsTest, NumbersAndTimesAreCutNotRounded) {
  using namespace AbbrevationUtility;
  // Extra digits are dropped, so 999,999 stays "999.9K". INT32_MIN has no positive counterpart in
  // 32 bits, so its sign cannot be removed in that type. 694,861 seconds are 604,800 + 86,400 +
  // 3,600 + 60 + 1, one of each unit. 0.9996 counts as a whole second but 0.9 does not. Trailing
  // spaces are part of the expected text.
  const std::pair<std::string, std::string> cases[] = {
      {AbbreviateNumber(999), "999"},
      {AbbreviateNumber(1050), "1.0K"},
      {AbbreviateNumber(999'999), "999.9K"},
      {AbbreviateNumber(1'000'000), "1.0M"},
      {AbbreviateNumber(-1500), "-1.5K"},
      {AbbreviateNumber(INT32_MIN), "-2.1B"},
      {FormatNumber3WithDot(123), "123"},
      {FormatNumber3WithDot(1'234'567), "1.234.567"},
      {FormatNumber3WithDot(-123'456), "-123.456"},
      {AbbrevationTimeAuto(59.9f), "00:59"},
      {AbbrevationTimeAuto(3600), "60:00"},
      {AbbrevationTimeAuto(3661), "01:01:01"},
      {AbbrevationTimeHMS(360'059), "100:00:59"},
      {AbbreviateTimeWeekToSecond(694'861, true), "1w 1d 1h 1m 1s"},
      {AbbreviateTimeWeekToSecond(3600, false), "1H "},
      {AbbreviateTimeWeekToSecond(0.9996f, true), "1s"},
      {AbbreviateTimeWeekToSecond(0.9f, true), ""},
      {AbbreviateTimeDayToMinus(694'861, true), "8d 1h 1m "},
      {AbbreviateTimeDayToMinus(61, false), "1M 1S"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Both inputs lie halfway and end at the lower neighbour. A negative number of decimals acts
  // like none; rounding to tens would give 0.
  EXPECT_EQ(RoundToFloatDecimal(1.25f, 1), 1.2f);
  EXPECT_EQ(RoundToFloatDecimal(2.5f, -1), 2);
  // An exact value can be expected only because the clock stands at a fixed time in tests.
  EXPECT_EQ(GetUnixTime(), 1'772'452'800);
}

TEST_F(UtilsTest, AnglesTurnTheRightWay) {
  using namespace Math2DUlts;
  // The axis names the side that should face the target: to point Y right, turn by -90.
  // RotateTowards takes the shorter way and at most the given step: from 170 towards 225 it stops
  // at 190, and from 80 towards 90 it lands without overshooting. AngleBetweenTwoVector measures
  // the direction from the first point to the second, here (-1, 1). For the last case, adding 360
  // to -1e-6 gives exactly 360 in a float, which must still become 0.
  const std::pair<float, float> cases[] = {
      {LookEuler({1, 0}, EDirection::Y), -90},
      {LookEuler({-1, 0}, EDirection::Y), 90},
      {LookEuler({0, -1}, EDirection::X), -90},
      {LookEuler({0, 0}, EDirection::X), 0},
      {RotateTowards(170, {-1, -1}, 20, EDirection::X), 190},
      {RotateTowards(10, {0, -1}, 20, EDirection::X), -10},
      {RotateTowards(80, {0, 1}, 20, EDirection::X), 90},
      {AngleBetweenTwoVector({1, 1}, {0, 2}), 135},
      {Clamp0360(720), 0},
      {Clamp0360(370), 10},
      {Clamp0360(-30), 330},
      {Clamp0360(-1e-6f), 0},
  };
  for (const auto& [actual, expected] : cases) EXPECT_NEAR(actual, expected, 1e-3);
  EXPECT_THAT(AddAngle({2, 0}, 90), IsAt(0, 2));

  for (int i = 0; i < 20; ++i) {
    const Vec2 offset = GetRandomPositionCircle({5, 5}, 30, 60, 1, 2) - Vec2{5, 5};
    // The angle lies between 30 and 60 and the radius between 1 and 2, so each is tested as a
    // middle value and half the range, plus a little for rounding.
    EXPECT_NEAR(AngleOf(offset), 45, 15.01);
    EXPECT_NEAR(Length(offset), 1.5, 0.501);
  }
}

TEST_F(UtilsTest, NearestAndFarthestPreferTheEarlierPoint) {
  using namespace Math2DUlts;
  const Points square{{0, 0}, {6, 0}, {6, 6}, {0, 6}};
  EXPECT_THAT(GetCenter(square), IsAt(3, 3));
  // (6, 0) and (6, 6) are equally near to (7, 3), and (0, 0) and (0, 6) equally far; the earlier
  // corner wins both times.
  EXPECT_THAT(MinDistance({7, 3}, square), IsAt(6, 0));
  EXPECT_THAT(MaxDistance({7, 3}, square), IsAt(0, 0));
  // (3, 0) and (3, 6) tie and the earlier one is returned. The midpoint of the closing edge, (0,
  // 3), is not chosen although it is the very point asked about.
  EXPECT_THAT(MinDistanceMidPointOfPolygon({0, 3}, square), IsAt(3, 0));
  EXPECT_THAT(MaxDistanceMidPointOfPolygon({0, 3}, square), IsAt(6, 3));
  EXPECT_THAT(MinCircleCut({3, -9}, 5, square), IsAt(3, -4));
  EXPECT_THAT(MinCircleCut({3, -9}, 2, square), IsAt(2, 0));
  // A single point forms no edge, so the call throws.
  EXPECT_THROW(MinCircleCut({0, 0}, 1, {Vec2{1, 1}}), std::invalid_argument);

  const auto at = [](float x) { return SceneObject::Create("Point", nullptr, {x, 0})->Add<Component>(); };
  const std::vector<Ref<Component>> points{at(4), at(1), at(9)};
  EXPECT_EQ(MinDistance(at(0)->GetObject(), points), points[1]);
  // This overload returns the scene object, whereas MinDistance above returns the component
  // itself.
  EXPECT_EQ(MaxDistance(at(0)->GetObject(), points), points[2]->GetObject());
}

TEST_F(UtilsTest, CollectionOperationsChangeOnlyWhatTheyName) {
  // The list goes from {3, 1} to {3, 1, 3, 2, 0}. Remove takes only the first 3, leaving four
  // items, so index 4 is out of range: the array version ignores it and the list version throws.
  // Sort then takes a start and a count, ordering the two items from index 1.
  std::vector<int> items =
      ArrayExtension::AddElement(ArrayExtension::AddElement(std::vector{3}, 1), std::vector{3, 2, 0});
  ArrayExtension::Remove(items, 3);
  ArrayExtension::RemoveAt(items, 4);
  EXPECT_THROW(ListExtension::RemoveAt(items, 4), std::out_of_range);
  ListExtension::Sort(items, 1, 2);
  EXPECT_THAT(items, ElementsAre(1, 2, 3, 0));
  EXPECT_THROW(ListExtension::Sort(items, 3, 2), std::out_of_range);

  ArrayExtension::Randomize(items);
  ArrayExtension::Sort(items, std::greater{});
  EXPECT_THAT(items, ElementsAre(3, 2, 1, 0));

  std::set<std::vector<int>> orders;
  // Four items have 24 orders. With a fair shuffle, the chance that 400 tries miss any of them is
  // about one in a million.
  for (int i = 0; i < 400; ++i) {
    std::vector<int> copy = ListExtension::Clone(items);
    ListExtension::Shuffle(copy);
    orders.insert(copy);
  }
  EXPECT_EQ(orders.size(), 24u);

  DictionaryExtensions::LooseMap map;
  DictionaryExtensions::Set(map, "n", ArrayExtension::Random(std::vector{5}));
  EXPECT_EQ(DictionaryExtensions::Get<int>(map, "n"), 5);
  // A value must be read as the exact type it was stored with; an int is not converted to float.
  EXPECT_THROW(DictionaryExtensions::Get<float>(map, "n"), std::bad_any_cast);
}

TEST_F(UtilsTest, ACircularArrayTestsEachOtherElementOnce) {
  CircularArray<int> ring({0, 1, 2});
  std::vector<int> tested;
  const auto none = [&](int value) { return tested.push_back(value), false; };

  // Nothing has been taken yet, so this search tests all three, finds none and returns 0 without
  // moving on: the plain call after it gives 0 again. The later failed search starts from 2, tests
  // only 0 and 1, and returns 2.
  EXPECT_EQ(ring.GetNextValue(none), 0);
  EXPECT_EQ(ring.GetNextValue(), 0);
  EXPECT_EQ(ring.GetNextValue([](int value) { return value == 2; }), 2);
  EXPECT_EQ(ring.GetNextValue(none), 2);
  EXPECT_EQ(ring.GetNextValue(), 0);
  EXPECT_THAT(tested, ElementsAre(0, 1, 2, 0, 1));
  EXPECT_THROW(CircularArray<int>({}).GetNextValue(none), std::logic_error);
}

TEST_F(UtilsTest, ADictKeepsInsertionOrderAndTheFirstOfTwoValues) {
  Dict<int, int> map{{9, 1}, {3, 4}, {5, 2}};
  // Refused with an error, so 9 keeps its first value.
  map.Add(9, 7);
  map.SetElementAtKey(5, 8);
  // The stored value for 3 is 4, not 99, so the key alone decides.
  EXPECT_TRUE(map.Remove({3, 99}));
  EXPECT_EQ(Logged("The dictionary already contains the key 9", Log::Severity::Error), 1);
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(9, 1), Pair(5, 8)));
  EXPECT_THROW(map[3], std::out_of_range);

  // The list is the stored form of the map. Saving must overwrite the six stale entries, or they
  // would be read back as extra keys. On loading, the second entry for 9 loses to the first and
  // the new key 1 goes last.
  map.list.resize(6);
  map.OnBeforeSerialize();
  map.list.push_back({9, 7});
  map.list.push_back({1, 5});
  map.OnAfterDeserialize();
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(9, 1), Pair(5, 8), Pair(1, 5)));
}

TEST_F(UtilsTest, DeviceFactsComeThroughTheBridge) {
  Device& device = Device::Current();
  device.model = "Slab";
  device.advertisingId = "ad-1";
  device.appVersion = "1.2";
  device.appVersionCode = 37;
  EXPECT_EQ(WenqUtils::GetAdvertisingId(), "ad-1");
  EXPECT_EQ(BuildVersionManager::Version(), "v1.2 (37)");
  EXPECT_EQ(DeviceTypeChecker::GetDetailedDeviceInfo(),
            "Type: Phone, Platform: Desktop, Model: Slab, Resolution: 540x960");
  EXPECT_FALSE(DeviceTypeChecker::IsTabletIOS());

  // Only the screen changes between the checks, so its size alone turns both answers.
  Screen::Current().size = {900, 1200};
  EXPECT_TRUE(DeviceTypeChecker::IsTablet());
  EXPECT_TRUE(DeviceTypeChecker::IsTabletIOS());
}

TEST_F(UtilsTest, ABrokenBridgeGivesNeutralAnswers) {
  // Fails in both ways callers have to handle: most calls return null, and Class throws.
  struct BrokenBridge : JavaBridge {
    JavaRef New(const std::string&, const JavaArgs&) override { return nullptr; }
    JavaRef Class(const std::string&) override { throw JavaError("no such class"); }
    JavaRef CurrentActivity() override { return nullptr; }
    JavaRef Proxy(const std::string&, ProxyHandler) override { return nullptr; }
  };
  JavaBridge::Install(std::make_shared<BrokenBridge>());

  EXPECT_EQ(WenqUtils::GetAdvertisingId(), "");
  // An empty id, as just returned for the advertising id, never matches, even when the list holds
  // an empty entry.
  EXPECT_FALSE(WenqUtils::IsListed("", {"a", ""}));
  EXPECT_TRUE(WenqUtils::IsListed("a", {"a", ""}));
  EXPECT_FALSE(DeviceTypeChecker::IsTablet());
  EXPECT_THAT(BuildVersionManager::Version(), ::testing::EndsWith(" (0)"));
  // One error for each helper that went through the bridge: advertising id, tablet check and
  // version.
  EXPECT_EQ(Logged("Failed to ", Log::Severity::Error), 3);
}

TEST_F(UtilsTest, AScreenshotShowsWhatTheCameraSees) {
  const auto camera = Spawn<Camera>([](Camera& each) { each.background = Colors::Blue; });
  // No camera is passed, so the one in the scene is used. The width of 8.9 is cut to 8, and the
  // last argument switches the camera's object off afterwards; passing false below leaves it
  // active.
  const Texture shot = SnapTexture::CaptureScreenshot(nullptr, 8.9f, 4, true);
  ASSERT_EQ(shot.size, Vec2i(8, 4));
  EXPECT_EQ(shot.At(7, 3), Colors::Blue);
  EXPECT_FALSE(camera->GetObject()->IsActiveSelf());

  SnapTexture::CaptureScreenshot(camera, 2, 2, false);
  EXPECT_TRUE(camera->GetObject()->IsActiveSelf());
}

}  // namespace
}  // namespace Kivra

/*
 * Converts a structure with many kinds of members to and from JSON and checks the exact text, the
 * defaults and the error messages. Described types are handled through their member lists, and
 * Purse through its own pair of functions. Lenient reading serves stored data and strict reading
 * shipped tables, so the same input may pass in one mode and fail in the other.
 */
#include "engine/core/Json.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

// Gold is 5 and not 1, so a mix-up of value and position would show. As a value the enum is
// written as its number, as a map key by its name.
enum class Metal { Tin, Gold = 5 };
BOOST_DESCRIBE_ENUM(Metal, Tin, Gold)

struct Purse {
  int coins = 0;
};
// Writer and reader must agree on "Coins", which replaces the field's own name in the text and in
// error paths.
void WriteCustomJson(JsonWriter out, const Purse& purse) { out.Member("Coins").Write(purse.coins); }
void ReadCustomJson(const JsonReader& in, Purse& purse) { in.ReadMember("Coins", purse.coins); }

struct Item {
  std::string name = "nameless";
  uint8_t count = 1;
  Metal metal = Metal::Tin;
};
BOOST_DESCRIBE_STRUCT(Item, (), (name, count, metal))

struct Stamped {
  int64_t ticks = 0;
};
BOOST_DESCRIBE_STRUCT(Stamped, (), (ticks))

struct Chest : Stamped {
  float weight = 2;
  // Starts with one element, so that a read which appends instead of replacing would be noticed.
  std::vector<Item> items{Item{}};
  std::map<int, bool> locks;
  std::map<Metal, double> prices;
  std::set<std::string> tags;
  std::array<int, 2> size{};
  std::optional<Vec2> place;
  Rect area;
  Color tint;
  Purse purse;
};
// The text holds the base's ticks first and then the members in the order listed here; the round
// trip compares against exactly that order.
BOOST_DESCRIBE_STRUCT(Chest, (Stamped), (weight, items, locks, prices, tags, size, place, area, tint, purse))

Chest ReadChest(std::string_view text, JsonMode mode = JsonMode::Lenient) {
  Chest chest;
  ReadJsonText(text, chest, mode);
  return chest;
}

using JsonTest = EngineTest;

TEST_F(JsonTest, EveryKindOfMemberSurvivesARoundTrip) {
  // The ticks lie above 2^53, where a double would lose the final 1, and 0.1 must not come back
  // with the extra digits of a float widened to double.
  const std::string text =
      R"({"ticks":639080496000000001,"weight":0.1,"items":[{"name":"Cúp \"🏆\"","count":255,"metal":5}],)"
      R"("locks":{"-3":true},"prices":{"Gold":0.123456789012},"tags":["a","b"],"size":[3,4],"place":[1.0,-2.5],)"
      R"("area":{"min":[0.0,1.0],"max":[2.0,3.0]},"tint":[1.0,0.5,0.0,1.0],"purse":{"Coins":7}})";
  const Chest chest = ReadChest(text, JsonMode::Strict);
  EXPECT_EQ(chest.ticks, 639080496000000001);
  EXPECT_EQ(chest.place, Vec2(1, -2.5f));
  EXPECT_EQ(ToJsonText(chest), text);

  // Takes the same route through a Json tree instead of text, with the same result.
  Chest copy;
  ReadJson(ToJson(chest), copy);
  EXPECT_EQ(Dump(ToJson(copy)), text);
}

TEST_F(JsonTest, AbsentMembersKeepTheirDefaultsAndCollectionsAreReplaced) {
  // Lenient reading accepts an enum by name, null as an empty string, 3.0 as a whole number and a
  // short colour, and skips the unknown "new".
  const Chest chest = ReadChest(R"({"items":[{"metal":"Gold"},{"name":null,"count":3.0}],"tint":"#f00","new":1})");
  EXPECT_EQ(chest.weight, 2);
  EXPECT_EQ(chest.tint, Colors::Red);
  EXPECT_EQ(ToJsonText(chest.items), R"([{"name":"nameless","count":1,"metal":5},{"name":"","count":3,"metal":0}])");
  EXPECT_TRUE(ReadChest(R"({"items":null})").items.empty());
}

TEST_F(JsonTest, ErrorsNameTheMember) {
  // Several values lie just outside their range: 256 for a byte, 2^63 for ticks, and 1e39 for a
  // float, whose largest value is about 3.4e38. Entries that end in a colon check only the path.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"items":[{},{"count":256}]})", "items[1].count: expected a whole number from 0 to 255"},
      {R"({"items":[{"count":-1}]})", "items[0].count: "},
      {R"({"items":[{"metal":"Lead"}]})", "items[0].metal: \"Lead\" is not a Metal"},
      {R"({"ticks":9223372036854775808})", "ticks: "},
      {R"({"ticks":1.5})", "ticks: "},
      {R"({"weight":1e39})", "weight: "},
      {R"({"weight":"heavy"})", "weight: expected a number"},
      {R"({"locks":{"1x":true}})", "locks.1x: not a valid key"},
      {R"({"size":[1,2,3]})", "size: expected an array of 2"},
      {R"({"purse":{"Coins":null}})", "purse.Coins: "},
      {"[]", "expected an object"},
      {"{", "parse error"}};
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ReadChest(each.first); }, ThrowsMessage<JsonError>(StartsWith(each.second)));
  }
}

TEST_F(JsonTest, ShippedTablesAreReadStrictly) {
  // The root moves to a directory where the test can write its own table.
  Assets::SetRoot(Storage::DataDirectory());
  const std::pair<const char*, const char*> cases[] = {
      {R"({"items":[{"nmae":"x"}]})", "chest.json: items[0].nmae: unknown member"},
      {R"({"items":[{"metal":3}]})", "chest.json: items[0].metal: "},
      {R"({"items":null})", "chest.json: items: "},
      {"", "chest.json: parse error"}};
  for (const auto& [text, message] : cases) {
    Storage::WriteFile(Assets::Root() / "chest.json", text);
    EXPECT_THAT([] { LoadJsonAsset<Chest>("chest.json"); }, ThrowsMessage<AssetError>(StartsWith(message)));
  }
  EXPECT_THAT([] { LoadJsonAsset<Chest>("gone.json"); }, ThrowsMessage<AssetError>(HasSubstr("gone.json")));
}

TEST_F(JsonTest, AwkwardValuesStillGiveTextThatReadsBack) {
  // JSON has no number for infinity, so it is written as a string that the reader turns back. The
  // others need just enough digits to give the same float.
  const std::vector<float> numbers{1e20f, std::numeric_limits<float>::max(), -INFINITY, 16777216};
  const std::string text = ToJsonText(numbers);
  EXPECT_EQ(text, R"([1.0E+20,3.4028235E+38,"-Infinity",16777216.0])");
  std::vector<float> back;
  ReadJsonText(text, back);
  EXPECT_EQ(back, numbers);

  // 0xFF is never valid UTF-8 and 0xC3 lacks the byte that must follow it. Both are replaced, in
  // the key as well as in the value.
  EXPECT_EQ(Dump(Json{{"k\xff", "a\xc3"}}), "{\"k\uFFFD\":\"a\uFFFD\"}");
}

TEST_F(JsonTest, HostileNestingIsRefusedButBracketsInTextAreNot) {
  // Half a million nested arrays could exhaust the stack of a recursive parser, so they must end
  // in an error.
  const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
  // The key ends in an escaped backslash, so the quote after it closes the string and the brackets
  // are real nesting.
  EXPECT_THROW(ParseJson(R"({"a\\":)" + deep + R"(,"b":1})"), JsonError);
  // Here the quote itself is escaped, so the string stays open and the same brackets are plain
  // text.
  EXPECT_EQ(ParseJson(R"("\")" + deep + '"'), '"' + deep);
}

}  // namespace
}  // namespace Engine

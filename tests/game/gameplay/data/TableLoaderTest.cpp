/*
 * These tests check that the loader accepts the shipped tables and rejects damaged ones with a
 * message that names the file and the member. The damage is done to a scratch copy, to which the
 * asset root is switched first. Each case changes one value, loads everything, compares the error
 * and puts the table back. Another test checks the upgrade rule on a small hand-made table.
 */
#include "game/gameplay/data/TableLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/monitor/GameData.h"
#include "engine/core/Json.h"
#include "engine/platform/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/data/GameConfig.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

namespace fs = std::filesystem;

class TableLoaderTest : public EngineTest {
 protected:
  // Switches to a copy of the tables that the test may damage, beside the shipped art.
  void UseScratchTables() {
    // The shipped root has to be read before SetRoot replaces it at the end.
    const fs::path shipped = Assets::Root();
    const fs::path root = options.dataDirectory / "assets";
    fs::create_directories(root);
    // Art and skeletons are only linked, as the tests never change them; the tables are real
    // copies, so writing to them leaves the shipped files alone.
    for (const char* folder : {"art", "skeletons"}) fs::create_directory_symlink(shipped / folder, root / folder);
    fs::copy(shipped / "tables", root / "tables");
    Assets::SetRoot(root);
  }

  // Replaces the whole file under the current asset root, so UseScratchTables must be called
  // first, or the shipped table would be overwritten.
  static void Write(const std::string& path, const std::string& text) { std::ofstream(Assets::Root() / path) << text; }

  // Loads the tables and then the emotes, and returns the message of the first AssetError, or
  // "accepted" if there is none. Any other exception passes through and fails the test.
  static std::string LoadError() {
    try {
      LoadGameTables();
      LoadEmojiDatabase();
    } catch (const AssetError& error) {
      return error.what();
    }
    return "accepted";
  }
};

TEST_F(TableLoaderTest, LoadsEverythingShipped) {
  // GameConfig::I() relies on an instance in the scene, which this creates.
  Template(MakeGameConfig).Instantiate();
  const Ref<GameConfig> config = GameConfig::I();
  EXPECT_EQ(config->mogwickDatas.GetMogwickById(1026)->type, MogwickType::Diamond);
  EXPECT_EQ(config->mogwickDatas.mogwickGodMogwicks.size(), 2u);
  EXPECT_EQ(config->GetCharacterData("rookie").icon.Name(), "icons/skins/rookie");
  // Skin names are case-sensitive.
  EXPECT_FALSE(config->HasCharacterData("Rookie"));
  EXPECT_EQ(config->baseDatas.GetBoosterIcon(BoosterType::Speed).Name(), "ui/icons/speed");
  // A booster without an icon gives an empty sprite and not an error.
  EXPECT_FALSE(config->baseDatas.GetBoosterIcon(BoosterType::Pet));

  const EmojiDatabase emotes = LoadEmojiDatabase();
  EXPECT_EQ(emotes.GetEmojiCountByCategory(EmojiCategory::Anger), 4);
  EXPECT_EQ(emotes.GetEmojiTemplate(EmojiType::Cool).Instantiate()->GetInChildren<SpriteRenderer>()->sprite.Name(),
            "emotes/cool");

  const MapData map = LoadMapData();
  // The base layout is shared by all sites, and the sprite's path takes in the site's colour,
  // which is red for the first one.
  EXPECT_EQ(map.base.ground[0].SpriteIn(map.bases[0].colour).Name(), "world/base/red/floor");
  EXPECT_TRUE(map.base.lockSwitch.sprite && map.base.lockSwitch.lockedSprite);
  for (const MapData::BaseSite& site : map.bases) {
    // Local adapts the shared door position to the site. The door must end up closer to y = 0 than
    // the site's own centre, on whichever side the base stands.
    EXPECT_LT(std::abs((site.at + site.Local(map.base.door.at)).y), std::abs(site.at.y)) << "doors face the carpet";
  }
}

TEST_F(TableLoaderTest, AnUpgradeNeedsTheNextLevelsMoneyAndCreatures) {
  // The one row describes level 2, which costs 500 and needs creature 3; the 0 beside it is an
  // empty place and asks for nothing.
  const auto config = Spawn<GameConfig>([](GameConfig& c) { c.baseDatas.baseDatas = {{2, 7, 500, {0, 3}, {}}}; });
  // The money is enough, but creature 3 has not been unlocked yet.
  EXPECT_FALSE(config->CanUpgradeBase(1, 500));
  GameData::I()->UnlockMogwick(3);
  EXPECT_TRUE(config->CanUpgradeBase(1, 500));
  EXPECT_FALSE(config->CanUpgradeBase(1, 499));
  // There is no row for level 3, so level 2 is the last and cannot be upgraded whatever the money.
  EXPECT_FALSE(config->CanUpgradeBase(2, 500));
}

TEST_F(TableLoaderTest, AcceptsAnEmptyPlaceAmongTheRequiredCreatures) {
  UseScratchTables();
  Json levels = ParseJson(Assets::Read("tables/base_levels.json"));
  // Index 1 is the second row of the table, and the 0 is added after its real requirements.
  levels["baseDatas"][1]["mogwickRequirements"].push_back(0);
  Write("tables/base_levels.json", levels.dump());
  EXPECT_EQ(LoadError(), "accepted");
}

TEST_F(TableLoaderTest, RejectsABrokenTableNamingFileAndMember) {
  // Each case names a table, the place in it to overwrite, the new value and the start of the
  // expected message. Some values are wrong in themselves, such as a missing sprite or a
  // greediness of 1.5. Others break a rule between rows or tables, such as an id used twice or a
  // level left without a row.
  const struct {
    std::string table, pointer;
    Json value;
    std::string error;
  } cases[] = {
      {"creatures", "/allMogwickData/0/datas/0/icon", "nothing", "allMogwickData[0].datas[0].icon: there is no sprite"},
      {"creatures", "/allMogwickData/0/datas/1/id", 150, "allMogwickData[0].datas[1].id: must be the normal id"},
      {"creatures", "/allMogwickData/1/datas/0/id", 1, "allMogwickData[1].datas[0].id: is used twice"},
      {"creatures", "/allMogwickData/2/datas/0/sellPrice", 1 << 30, "allMogwickData[2].datas[0].sellPrice:"},
      {"creatures", "/allMogwickData/30/mogwickName", "Pebble", "allMogwickData: needs \"Gossamine Pebblo\""},
      {"creatures", "/allMogwickData/0/datas/0/baseCost", 9000, "allMogwickData: the starting money"},
      {"creatures", "/epicSpawnRat", 5, "epicSpawnRat:"},
      {"characters", "/characterDatas/1/skinName", "chef", "characterDatas[1].skinName: is used twice"},
      {"characters", "/characterDatas/1/skinName", "nobody", "characterDatas[1].skinName: is not a skin"},
      {"pets", "/petDatas/0/id", 50, "petDatas: needs a pet with id 0"},
      {"pets", "/petDatas/2/mainSkeletonDataAsset", "nothing", "petDatas[2].mainSkeletonDataAsset: there is no"},
      {"base_levels", "/baseDatas/2/level", 4, "baseDatas[2].level:"},
      {"base_levels", "/baseDatas/2/maxSlots", 9, "baseDatas[2].maxSlots: must be the previous"},
      {"base_levels", "/baseDatas/0/maxSlots", 13, "baseDatas[0].maxSlots: must lie in 1 to 12"},
      {"base_levels", "/baseDatas/1/mogwickRequirements/0", 102, "baseDatas[1].mogwickRequirements: creature 102"},
      {"base_levels", "/baseDatas/9/mogwickRequirements/0", 126, "baseDatas[9].mogwickRequirements: creature 126"},
      {"base_levels", "/baseDatas/9/moneyRequirements", 2'000'000'000, "baseDatas[9].moneyRequirements:"},
      {"base_levels", "/baseDatas/1/baseRewards/0/baseRewardType", "Skin",
       "baseDatas[1].baseRewards[0].baseRewardType:"},
      {"base_levels", "/baseDatas/1/baseRewards/3/value", 4, "baseDatas[1].baseRewards[3].value:"},
      {"base_levels", "/baseDatas/1/baseRewards/3/value", 1, "baseDatas: no level unlocks Speed"},
      {"opponent_stock", "/botBaseLevels/4/level", 40, "botBaseLevels: has no row for level 5"},
      {"opponent_actions", "/actionLevelData/0/level", 40, "actionLevelData: has no row for level 1"},
      {"opponents", "/profiles/3/greediness", 1.5, "profiles[3].greediness:"},
      {"boosters", "/listBoosterData/2/type", "Speed", "listBoosterData: must hold"},
      {"shop", "/ListBoosterItem/1/canBuyWithAd", false, "ListBoosterItem[1].canBuyWithAd:"},
      {"emotes", "/allEmojis/0/emojiTemplate", "nothing", "allEmojis[0].emojiTemplate: there is no sprite"},
      {"emotes", "/allEmojis/0/category", "Anger", "allEmojis[0].category:"},
      {"map", "/bases/3/colour", "tartan", "base.ground[0].sprite: there is no sprite \"world/base/tartan/floor\""},
  };
  UseScratchTables();
  for (const auto& [table, pointer, value, error] : cases) {
    const std::string path = "tables/" + table + ".json";
    // The original text is kept, not the parsed form, so that the file can be put back exactly.
    const std::string shipped = Assets::Read(path);
    Json broken = ParseJson(shipped);
    // Assigning through a pointer adds a member that does not exist yet. That is how the misspelt
    // "epicSpawnRat" gets into the table, to show that unknown members are rejected.
    broken[Json::json_pointer(pointer)] = value;
    Write(path, broken.dump());
    // Only the start is compared, so a message may go on with details. For the pets the text
    // begins "tables/pets.json: petDatas: needs a pet with id 0".
    EXPECT_THAT(LoadError(), ::testing::StartsWith(path + ": " + error));
    // Without this the next case would meet the damage of this one and report the wrong error.
    Write(path, shipped);
  }
}

}  // namespace
}  // namespace Kettlemoor

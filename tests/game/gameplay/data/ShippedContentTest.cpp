/*
 * These tests load the real tables and assets and compare them with what the code expects of them.
 * They check the animations and skins of each skeleton, the loudness and length of the sound
 * clips, the prizes on the lucky wheels and the opponents' starting means. The tables lead to the
 * creature, pet and character skeletons, while effects and sounds are found by name. A failure
 * here usually means that content and code have to be changed together.
 */
#include <nlohmann/json.hpp>

#include "app/audio/AudioEvent.h"
#include "engine/core/Json.h"
#include "engine/platform/Assets.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/data/TableLoader.h"
#include "support/EngineTest.h"

// What the game relies on in the content that the table loader does not see.
namespace Kettlemoor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

class ShippedContentTest : public EngineTest {
 protected:
  // Works for any list whose items have a name, here both animations and skins.
  template <class Named>
  static std::vector<std::string> NamesOf(const std::vector<Named>& list) {
    std::vector<std::string> names;
    for (const Named& each : list) names.push_back(each.name);
    return names;
  }

  // In order, since the game plays most of them by index. Each must be a motion.
  static std::vector<std::string> AnimationsOf(const SkeletonAsset& skeleton) {
    // A motion needs a positive duration and at least one bone or slot track. A failure is
    // recorded without stopping, so the names are still returned and compared.
    for (const SkeletonAnimation& animation : skeleton.Data()->animations) {
      EXPECT_TRUE(animation.duration > 0 && animation.bones.size() + animation.slots.size() > 0)
          << skeleton.Name() << ": " << animation.name;
    }
    return NamesOf(skeleton.Data()->animations);
  }

  // This is loaded while the fixture is constructed, after EngineTest's constructor but before
  // SetUp, so the assets must be readable by then.
  const GameTables tables = LoadGameTables();
};

TEST_F(ShippedContentTest, SkeletonsHaveTheAnimationsAndSkinsThatTheGamePlays) {
  for (const MogwickData& species : tables.mogwickDatas.allMogwickData) {
    SCOPED_TRACE(species.mogwickName);
    // The animations must match exactly and in this order, while the skins may come in any order
    // and with others beside them.
    EXPECT_THAT(AnimationsOf(species.skeletonDataAsset), ElementsAre("steal", "idle", "moving"));
    EXPECT_THAT(NamesOf(species.skeletonDataAsset.Data()->skins), IsSupersetOf({"normal", "gold", "diamond"}));
    // Sharing one skeleton lets the checks above hold for each variant of the species as well.
    for (const auto& variant : species.datas) EXPECT_EQ(variant.skeletonDataAsset, species.skeletonDataAsset);
  }
  for (const auto& pet : tables.petDatas.petDatas) {
    EXPECT_THAT(AnimationsOf(pet.mainSkeletonDataAsset),
                ElementsAre("idle", "idle_sad", "idle_smile", "run", "run_smile", "scare"))
        << pet.mainSkeletonDataAsset.Name();
  }

  // Each list is compared whole, so an added, missing or reordered animation fails the test.
  const std::pair<const char*, std::vector<std::string>> effects[] = {
      {"effects/shield", {"spawn", "idle"}},
      {"effects/trap", {"close", "open", "spawn"}},
      {"effects/slot", {"active", "unactive"}},
      {"effects/stun", {"idle"}},
      {"effects/hit", {"burst"}},
      {"effects/shield_break", {"burst"}},
  };
  for (const auto& [skeleton, animations] : effects) EXPECT_EQ(AnimationsOf(skeleton), animations) << skeleton;

  using namespace GameConstants::Animations;
  const std::vector<std::string> moves = AnimationsOf(tables.characterDatas.skeletonDataAsset);
  // This stops the test before the lookups below can read past the end of the list. It relies on
  // the last walk index being the highest one used here.
  ASSERT_GT(std::ssize(moves), WALK_ANIMS.back());
  EXPECT_THAT(
      (std::vector{moves[IDLE], moves[CARRY], moves[ATTACK_2], moves[ATTACK_3], moves[FAIL], moves[IDLE_CARRY]}),
      ElementsAre("idle", "carry", "attack_up", "attack_side", "fail", "idle_carry"));
  for (const int walk : WALK_ANIMS) EXPECT_THAT(moves[walk], StartsWith("walk_"));
  std::vector<std::string> antics;
  for (const int antic : FREE_ANIMS) antics.push_back(moves[antic]);
  // These dances have to be among the free animations; others may be there too.
  for (const int dance : {2, 3, 4, 5, 6, 9, 10, 11})
    EXPECT_THAT(antics, ::testing::Contains(fmt::format("dance_{}", dance)));
}

TEST_F(ShippedContentTest, EveryClipLoadsAndIsAudibleWithoutClipping) {
  // The fixed count makes a new or removed sound event show up here, where its clip is checked.
  EXPECT_EQ(std::size(AudioEvent::ALL), 22u);
  for (const std::string_view key : AudioEvent::ALL) {
    SCOPED_TRACE(key);
    const ClipRef clip = AudioClip::Load(std::string(key));
    ASSERT_TRUE(clip);
    const auto [low, high] = std::ranges::minmax(clip->GetWave().samples);
    // The wave may swing further down than up, so the larger side counts: extremes of -9000 and
    // 7000 give a peak of 9000.
    const int peak = std::max<int>(-low, high);
    EXPECT_TRUE(peak > 4'000 && peak < 32'000) << peak;
    // The equality works both ways: music must last at least 20 seconds, and every other clip must
    // be shorter.
    EXPECT_EQ(clip->Length() >= 20, key.starts_with("BGM_"));
  }
}

TEST_F(ShippedContentTest, TheFourWheelsEachOfferEightPrizesThatExist) {
  const Json wheels = ParseJson(Assets::Read("settings/remote.json")).at("LuckWheelRemoteConfig").at("luckyWheelDatas");
  std::vector<int> ids;
  for (const Json& wheel : wheels) {
    ids.push_back(wheel.at("idSpinWheel"));
    EXPECT_EQ(wheel.at("itemRewardLuckyWheels").size(), 8u);
    for (const Json& prize : wheel.at("itemRewardLuckyWheels")) {
      const std::string type = prize.at("rewardLuckyWheelType");
      const int value = prize.at("value");
      // The meaning of the value depends on the type: an id for a creature, an index for a skin,
      // and otherwise an amount that has to be positive.
      const bool exists = type == "Mogwick" ? tables.mogwickDatas.GetMogwickById(value).has_value()
                          : type == "Skin"  ? tables.characterDatas.GetSkinDataByIndex(value).has_value()
                                            : value > 0;
      EXPECT_TRUE(exists) << prize.dump();
    }
  }
  // The ids are compared in file order, so the wheels must also be listed from 0 to 3.
  EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3));
}

TEST_F(ShippedContentTest, OpponentsKeepTheirDefaultMeans) {
  // Reduces each profile to its type, money, level and multiplier, so the table may differ from
  // the built-in defaults in other respects without failing.
  const auto means = [](const AIPlayersData& opponents) {
    std::vector<std::tuple<AIPlayerType, int, int, float>> all;
    for (const auto& each : opponents.profiles) {
      all.emplace_back(each.type, each.startingMoney, each.baseLevel, each.cashMultiplier);
    }
    return all;
  };
  EXPECT_EQ(means(tables.aiPlayersData), means(AIPlayersData()));
}

}  // namespace
}  // namespace Kettlemoor

/*
 * These tests fill the game's tables by hand and check how they are queried: weighted random
 * picks, lookups by level, and what is returned when a row, rarity or template is missing. Random
 * results are tallied over many draws, then compared as a set of possible outcomes or with
 * expected counts.
 */
#include "game/gameplay/data/GameTables.h"

#include <map>

#include "game/gameplay/data/EmojiDatabase.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;

using GameTablesTest = EngineTest;

// Calls draw 4000 times and counts each result. The map keeps its keys sorted, so ElementsAre can
// list the expected outcomes in ascending order.
template <class F>
auto Tally(F draw) {
  std::map<decltype(draw()), int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[draw()];
  return counts;
}

// Only a normal variant is made, so a request for Gold has to fall back to it.
MogwickData Species(int id, MogwickRarity rarity) {
  MogwickData species;
  MogwickData::Data& normal = species.datas.emplace_back();
  normal.id = id;
  normal.rarity = rarity;
  return species;
}

TEST_F(GameTablesTest, TheCarpetsPickFollowsTheSpawnRatesAndFallsBackToTheNormalVariant) {
  using enum MogwickRarity;
  MogwickDatas catalogue;
  catalogue.allMogwickData = {Species(1, Common), Species(2, Rare), Species(3, Epic), Species(4, Legendary)};
  catalogue.CategorizeByRarity();

  auto counts = Tally([&] { return catalogue.GetRandomNormalMogwick(MogwickType::Gold)->id; });
  // The legendary species 4 must never turn up in the ordinary pick.
  EXPECT_THAT(counts, ElementsAre(Key(1), Key(2), Key(3)));
  // Of 4000 draws 20% are 800 and 5% are 200. The margins are about four standard deviations, so
  // chance alone rarely fails the test.
  EXPECT_NEAR(counts[2], 800, 100);
  EXPECT_NEAR(counts[3], 200, 60);
  EXPECT_FALSE(catalogue.GetRandomMogwickByRarity(MogwickGod, MogwickType::Normal));
  // A rarity outside the enum is treated as Common, whereas a known rarity without species gives
  // nothing.
  EXPECT_EQ(catalogue.GetRandomMogwickByRarity(MogwickRarity(9), MogwickType::Normal)->id, 1);
}

TEST_F(GameTablesTest, ALevelWithoutARowUsesTheDefaultsAndZeroWeightsPickTheLast) {
  BotBaseDatas stocking;
  // Level 1 has no row and gets the default of 5 to 8 creatures. The row for level 2 sets no
  // weights, so its single creature gets the last type and the last rarity.
  stocking.botBaseLevels = {{.level = 2, .minMogwickCount = 1, .maxMogwickCount = 1}};
  EXPECT_THAT(Tally([&] { return stocking.GetMogwickCountForLevel(1); }), ElementsAre(Key(5), Key(6), Key(7), Key(8)));
  EXPECT_EQ(stocking.GenerateSpawnListForLevel(1).front(), std::pair(MogwickType::Normal, MogwickRarity::Common));
  EXPECT_THAT(stocking.GenerateSpawnListForLevel(2),
              ElementsAre(std::pair(MogwickType::Diamond, MogwickRarity::MogwickGod)));

  BotActionDatas actions;
  actions.actionLevelData = {{.level = 2, .defendingChance = 7}};
  EXPECT_EQ(actions.GetRandomActionForLevel(2), AIState::DefendingBase);
  EXPECT_EQ(actions.GetActionChanceForLevel(1, AIState::Collecting), 40);
  EXPECT_EQ(actions.GetActionChanceForLevel(1, AIState::Hunting), 0);

  EXPECT_EQ(BaseDatas().GetMaxSlots(3), 10);
}

TEST_F(GameTablesTest, EmotesWithoutABubbleAreSkipped) {
  const Template bubble = [] { return SceneObject::Create("Bubble"); };
  EmojiDatabase emotes;
  // Both entries have the same type, so the lookup must pass over the first, which has no
  // template, to reach the second.
  emotes.allEmojis = {{EmojiType::Cool, EmojiCategory::Joy, "broken", {}},
                      {EmojiType::Cool, EmojiCategory::Joy, "whole", bubble}};
  EXPECT_EQ(emotes.GetEmojiData(EmojiType::Cool)->emojiName, "whole");
  EXPECT_THAT(Tally([&] { return emotes.GetRandomEmoji()->emojiName; }), ElementsAre(Key("whole")));
  EXPECT_EQ(emotes.GetRandomEmojiFromCategory(EmojiCategory::None), nullptr);
}

}  // namespace
}  // namespace Kettlemoor

/*
 * Decides how many creatures an opponent's base gets and draws a type and a rarity for each. Every
 * draw looks up the level's row afresh; without one, the count comes from the default range and
 * each creature is `Normal` and `Common`.
 */
#include "game/gameplay/data/BotBaseDatas.h"

#include <array>

#include "engine/platform/Random.h"
#include "game/gameplay/data/Rows.h"
#include "game/gameplay/utils/WeightedDraw.h"

namespace Kettlemoor::GamePlay {

std::optional<BotBaseDatas::BotBaseData> BotBaseDatas::GetBotBaseData(int level) const {
  return RowOfLevel(botBaseLevels, level);
}

int BotBaseDatas::GetMogwickCountForLevel(int level) const {
  // The bound passed is one past the maximum: the defaults 5 and 8 become `Range(5, 9)`.
  if (const auto row = GetBotBaseData(level)) return Random::Range(row->minMogwickCount, row->maxMogwickCount + 1);
  return Random::Range(defaultMinMogwickCount, defaultMaxMogwickCount + 1);
}

MogwickType BotBaseDatas::GetRandomTypeForLevel(int level) const {
  const auto row = GetBotBaseData(level);
  if (!row) return MogwickType::Normal;
  const std::array weights{row->normalTypeChance, row->goldTypeChance, row->diamondTypeChance};
  // The drawn index becomes the enum value, so the weights must stand in the order of the
  // enumerators, starting at 0. The rarities below follow the same rule.
  return static_cast<MogwickType>(DrawWeightedIndex(weights));
}

MogwickRarity BotBaseDatas::GetRandomRarityForLevel(int level) const {
  const auto row = GetBotBaseData(level);
  if (!row) return MogwickRarity::Common;
  const std::array weights{row->commonRarityChance,    row->rareRarityChance,   row->epicRarityChance,
                           row->legendaryRarityChance, row->mythicRarityChance, row->mogwickGodRarityChance};
  return static_cast<MogwickRarity>(DrawWeightedIndex(weights));
}

std::vector<std::pair<MogwickType, MogwickRarity>> BotBaseDatas::GenerateSpawnListForLevel(int level) const {
  std::vector<std::pair<MogwickType, MogwickRarity>> list;
  // The count is drawn once, up front; zero or less gives an empty list.
  for (int left = GetMogwickCountForLevel(level); left > 0; --left) {
    // Drawn in its own statement because the order in which arguments are evaluated isn't fixed,
    // and the random sequence would depend on it.
    const MogwickType type = GetRandomTypeForLevel(level);
    list.emplace_back(type, GetRandomRarityForLevel(level));
  }
  return list;
}

}  // namespace Kettlemoor::GamePlay

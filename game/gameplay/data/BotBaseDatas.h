/*
 * Declares the per-level table that stocks opponents' bases, with the queries that draw from it.
 * `GenerateSpawnListForLevel` combines the other draws into a full list of type and rarity pairs.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/gameplay/data/MogwickData.h"

namespace Kettlemoor::GamePlay {

// What the opponents' bases are stocked with, by the player's base level.
struct BotBaseDatas {
  // The chances are relative weights.
  struct BotBaseData {
    int level = 0;
    // Both ends are meant to be reachable, so equal values ask for a fixed count.
    int minMogwickCount = 0, maxMogwickCount = 0;
    // A row whose weights are left out holds zeros; only a level without a row falls back to
    // defaults.
    float normalTypeChance = 0, goldTypeChance = 0, diamondTypeChance = 0;
    float commonRarityChance = 0, rareRarityChance = 0, epicRarityChance = 0;
    float legendaryRarityChance = 0, mythicRarityChance = 0, mogwickGodRarityChance = 0;
  };

  std::optional<BotBaseData> GetBotBaseData(int level) const;
  int GetMogwickCountForLevel(int level) const;
  MogwickType GetRandomTypeForLevel(int level) const;
  MogwickRarity GetRandomRarityForLevel(int level) const;
  std::vector<std::pair<MogwickType, MogwickRarity>> GenerateSpawnListForLevel(int level) const;

  std::vector<BotBaseData> botBaseLevels;
  int defaultMinMogwickCount = 5;
  int defaultMaxMogwickCount = 8;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/gameplay/data/MogwickData.h"

namespace Kettlemoor::GamePlay {

// The catalogue of creatures, and how often the carpet releases which.
struct MogwickDatas {
  static constexpr const char* PEBBLO_NAME = "Gossamine Pebblo";
  static constexpr const char* KESHMORRA_NAME = "Keshmorra Bolvanty";

  std::optional<MogwickData::Data> GetMogwickById(int id) const;
  std::optional<MogwickData::Data> GetMogwickData(int id) const { return GetMogwickById(id); }
  std::optional<MogwickData::Data> GetMogwickByName(std::string_view name, MogwickType type) const;

  std::optional<MogwickData::Data> GetRandomMogwickByRarity(MogwickRarity rarity, MogwickType type) const;
  // Common, rare or epic, by the three spawn rates.
  std::optional<MogwickData::Data> GetRandomNormalMogwick(MogwickType type) const;

  // Rebuilds the six lists from `allMogwickData`.
  void CategorizeByRarity();

  std::vector<MogwickData> allMogwickData;
  std::vector<MogwickData> commonMogwicks, rareMogwicks, epicMogwicks, legendaryMogwicks, mythicMogwicks,
      mogwickGodMogwicks;

  float commonSpawnRate = 75;  // Relative weights.
  float rareSpawnRate = 20;
  float epicSpawnRate = 5;
  int legendarySpawnInterval = 300;  // Seconds.
  int mythicSpawnInterval = 900;
  float pebbloSpawnChance = 1;  // Percent of the releases.
  float keshmorraSpawnChance = 0.5f;
};

}  // namespace Kettlemoor::GamePlay

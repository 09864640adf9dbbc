/*
 * Finds creatures by id or name and draws random ones by rarity. Lookups search `allMogwickData`,
 * while draws use the six rarity lists, so `CategorizeByRarity` must run once the catalogue is
 * filled; before that a draw finds an empty list and returns nothing.
 */
#include "game/gameplay/data/MogwickDatas.h"

#include <array>

#include "engine/platform/Random.h"
#include "game/gameplay/data/Rows.h"
#include "game/gameplay/utils/WeightedDraw.h"

namespace Kettlemoor::GamePlay {
namespace {

// Indexed by rarity.
constexpr std::array RARITY_LISTS{&MogwickDatas::commonMogwicks, &MogwickDatas::rareMogwicks,
                                  &MogwickDatas::epicMogwicks,   &MogwickDatas::legendaryMogwicks,
                                  &MogwickDatas::mythicMogwicks, &MogwickDatas::mogwickGodMogwicks};

}  // namespace

// Ids belong to variants, not species, so the search goes through the records of each species.
std::optional<MogwickData::Data> MogwickDatas::GetMogwickById(int id) const {
  for (const MogwickData& species : allMogwickData) {
    if (const auto* data = FindRow(species.datas, &MogwickData::Data::id, id)) return *data;
  }
  return std::nullopt;
}

// Matches the species' name, not the names in its records. Only an unknown name gives nothing; a
// missing variant falls back as in `GetDataByType`.
std::optional<MogwickData::Data> MogwickDatas::GetMogwickByName(std::string_view name, MogwickType type) const {
  const MogwickData* species = FindRow(allMogwickData, &MogwickData::mogwickName, name);
  if (!species) return std::nullopt;
  return species->GetDataByType(type);
}

std::optional<MogwickData::Data> MogwickDatas::GetRandomMogwickByRarity(MogwickRarity rarity, MogwickType type) const {
  const auto index = static_cast<size_t>(rarity);
  // A rarity outside the enum draws from the commons instead of reading past the array.
  const std::vector<MogwickData>& list = index < RARITY_LISTS.size() ? this->*RARITY_LISTS[index] : commonMogwicks;
  if (list.empty()) return std::nullopt;
  return Random::Pick(list).GetDataByType(type);
}

std::optional<MogwickData::Data> MogwickDatas::GetRandomNormalMogwick(MogwickType type) const {
  // The order must follow `MogwickRarity`, because the drawn index is cast straight to it: 0 is
  // Common, 1 Rare and 2 Epic.
  const std::array weights{commonSpawnRate, rareSpawnRate, epicSpawnRate};
  return GetRandomMogwickByRarity(static_cast<MogwickRarity>(DrawWeightedIndex(weights)), type);
}

void MogwickDatas::CategorizeByRarity() {
  // Clearing first lets this run again without duplicates. The lists hold copies, so a later
  // change to `allMogwickData` does not reach them by itself.
  for (const auto list : RARITY_LISTS) (this->*list).clear();
  for (const MogwickData& species : allMogwickData) {
    const auto index = static_cast<size_t>(species.GetDataByType(MogwickType::Normal).rarity);
    if (index < RARITY_LISTS.size()) (this->*RARITY_LISTS[index]).push_back(species);
  }
}

}  // namespace Kettlemoor::GamePlay

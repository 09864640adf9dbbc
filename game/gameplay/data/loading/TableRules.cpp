/*
 * Checks loaded tables against the rules the game relies on and throws at the first one broken.
 * There is one `Check` for each table; those that refer to other tables take them as further
 * arguments and expect them to have passed their own checks already. Each works from `table`, the
 * root place, and `ForEach` hands every row a place of its own, so a message carries the full path
 * to the member. Within a check the order matters, because later rules may divide by, dereference
 * or subtract from what earlier ones have established.
 */
#include "game/gameplay/data/loading/TableRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "engine/skeleton/SkeletonData.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/data/loading/Place.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor::GamePlay::TableRules {
namespace {

constexpr std::string_view MISSING = "is missing";
// A Booster reward stores one of these as a number, and both booster tables must hold exactly this
// set.
constexpr std::array EFFECT_BOOSTERS{BoosterType::Shield, BoosterType::Speed, BoosterType::Trap};
// An index into `characterDatas`, which is why that list needs at least 10 rows.
constexpr int DEFAULT_SKIN = 9;
constexpr int WHEEL_SWITCHING_SPECIES = 26;
// This is 1,073,741,823, and twice that still fits a 32-bit int.
constexpr int MAX_SELL_PRICE = (1 << 30) - 1;
// Leaves the 32-bit wallet room to spare.
constexpr int MAX_LEVEL_PRICE = std::numeric_limits<int>::max() / 8;

// Its prefix is empty, so a message starts at a top-level member. Nested places add to it, as in
// "allMogwickData[3].datas[1].id: is used twice".
const Place table;

void CheckVariant(const MogwickData& species, const MogwickData::Data& data, const Place& place) {
  // `GetDataByType` falls back to the first record, but a species that passes has three records of
  // three different types, so one of them is the normal one.
  const MogwickData::Data normal = species.GetDataByType(MogwickType::Normal);
  place.RequireUnique(species.datas, data, &MogwickData::Data::type, "type");
  // With normal ids in 1 to 99, gold ones fall in 101 to 199 and diamond ones in 1001 to 1099, so
  // the three ranges never overlap.
  place.Require(data.type != MogwickType::Normal || (data.id >= 1 && data.id <= 99), "id", "must lie in 1 to 99");
  place.Require(data.id - MogwickData::IdOffsetOf(data.type) == normal.id, "id",
                "must be the normal id, plus 100 for gold or 1000 for diamond");
  place.Require(data.rarity == normal.rarity, "rarity", "differs from the normal variant's");
  place.Require(!data.mogwickName.empty(), "mogwickName", MISSING);
  place.Require(data.skeletonDataAsset, "skeletonDataAsset", MISSING);
  place.Require(data.icon, "icon", MISSING);
  place.Require(data.baseCost > 0, "baseCost", "must be positive");
  place.Require(data.moneyPerSecond > 0, "moneyPerSecond", "must be positive");
  // The lower of the two limits applies: a creature costing 500 may sell for at most 500, and one
  // costing more than 2^30 for at most 2^30 - 1.
  place.Require(data.sellPrice > 0 && data.sellPrice <= std::min(data.baseCost, MAX_SELL_PRICE), "sellPrice",
                "must be positive, at most baseCost and below 2^30");
}

void CheckCommonsAreAffordable(const MogwickDatas& catalogue) {
  int64_t count = 0, cost = 0;
  for (const MogwickData& species : catalogue.allMogwickData) {
    const MogwickData::Data normal = species.GetDataByType(MogwickType::Normal);
    if (normal.rarity != MogwickRarity::Common) continue;
    ++count;
    cost += normal.baseCost;
  }
  // Divides the starting money by the average price without rounding the average first. With 100
  // to start and commons at 30 and 50, this is 100 * 2 / 80 = 2. `cost` is not 0 here, because the
  // caller has already made sure that there is a common and that prices are positive.
  const int64_t bought = GameController::STARTING_MONEY * count / cost;
  table.Require(bought == 2 || bought == 3, "allMogwickData",
                "the starting money must buy two or three average commons");
}

// The carpet has no variants at level 1, and never any above epic.
bool IsOnCarpet(const MogwickData::Data& data, int level) {
  // The comparison relies on `MogwickRarity` being declared from lowest to highest.
  return data.type == MogwickType::Normal || (level > 1 && data.rarity <= MogwickRarity::Epic);
}

bool IsEffectBooster(float value) {
  // Comparing floats exactly works because small whole numbers have exact float values; 1.5
  // matches no booster.
  return std::ranges::any_of(EFFECT_BOOSTERS, [&](BoosterType type) { return static_cast<float>(type) == value; });
}

void CheckReward(const BaseDatas::BaseReward& reward, const Place& place, const BaseDatas& levels,
                 const MogwickDatas& catalogue) {
  using enum BaseRewardType;
  const BaseRewardType type = reward.baseRewardType;
  place.Require(type != None && type != Skin, "baseRewardType", "is not one that an upgrade can grant");
  // A reward type without an icon row is refused here, so rewards and `iconBaseRewards` have to be
  // extended together.
  place.Require(FindRow(levels.iconBaseRewards, &BaseDatas::IconBaseRewards::baseRewardType, type), "baseRewardType",
                "has no entry in iconBaseRewards");
  place.Require(reward.value > 0 && reward.value <= static_cast<float>(MAX_LEVEL_PRICE), "value", "is out of range");
  // `CheckStep` counts Slot rewards rather than adding up their values, so a level that gives two
  // slots needs two entries of 1.
  place.Require(type != Slot || reward.value == 1, "value", "must be 1 slot");
  place.Require(type != Booster || IsEffectBooster(reward.value), "value", "must be 1, 2 or 3");
  // The range check above keeps the value small enough for the cast to int. The lookup runs only
  // for this reward type.
  place.Require(type != UnlockMogwick || catalogue.GetMogwickById(static_cast<int>(reward.value)), "value",
                "is no creature's id");
}

// A relaunch takes the slot count from the row and an upgrade from the reward: were they to differ, creatures would be
// lost.
void CheckStep(const BaseDatas::BaseData& before, const BaseDatas::BaseData& row, const Place& place) {
  // With 5 slots at the level before and one Slot reward, this row must say 6; with no Slot reward
  // it must stay at 5.
  const auto newSlots =
      std::ranges::count(row.baseRewards, BaseRewardType::Slot, &BaseDatas::BaseReward::baseRewardType);
  place.Require(row.maxSlots == before.maxSlots + newSlots, "maxSlots",
                "must be the previous level's plus the Slot reward");
  // Prices must rise strictly, so two levels in a row cannot cost the same.
  place.Require(row.moneyRequirements > before.moneyRequirements && row.moneyRequirements <= MAX_LEVEL_PRICE,
                "moneyRequirements", fmt::format("must be above the previous level's and at most {}", MAX_LEVEL_PRICE));
}

bool GrantsBooster(const BaseDatas& levels, BoosterType booster) {
  for (const BaseDatas::BaseData& row : levels.baseDatas) {
    for (const auto& [type, value] : row.baseRewards) {
      // The number only means a booster when the type is Booster; a Slot reward also has the value
      // 1.
      if (type == BaseRewardType::Booster && value == static_cast<float>(booster)) return true;
    }
  }
  return false;
}

// Goes from the base levels to the rows, so a missing level is an error while a row for a level
// beyond the last is accepted.
template <class Row>
void RequireEachLevel(const std::vector<Row>& rows, std::string_view member, const BaseDatas& levels) {
  for (const BaseDatas::BaseData& row : levels.baseDatas) {
    table.Require(RowOfLevel(rows, row.level), member, fmt::format("has no row for level {}", row.level));
  }
}

template <class Row>
void RequireEachBooster(const std::vector<Row>& rows, BoosterType Row::*type, std::string_view member) {
  const auto hasRow = [&](BoosterType booster) { return FindRow(rows, type, booster) != nullptr; };
  // The size test rules out duplicates and extra types: three rows that cover three boosters must
  // hold each exactly once.
  const bool complete = rows.size() == EFFECT_BOOSTERS.size() && std::ranges::all_of(EFFECT_BOOSTERS, hasRow);
  table.Require(complete, member, "must hold Shield, Speed and Trap, once each");
}

// Weights are relative and need not add up to 100: {75, 20, 5} and {3, 1} pass, while {0, 0} and
// {-1, 2} fail. The list must not be empty, since `std::min` and `std::max` need an element.
bool AreWeights(std::initializer_list<float> weights) { return std::min(weights) >= 0 && std::max(weights) > 0; }

void CheckPieces(const std::vector<MapData::Piece>& pieces, const std::string& member, std::string_view colour) {
  table.ForEach(pieces, member, [&](const MapData::Piece& piece, const Place& place) {
    const Sprite sprite = piece.SpriteIn(colour);
    // A piece without a picture is allowed when it has a `solid` size, since it then works as an
    // invisible obstacle. With neither it would do nothing.
    place.Require(sprite || piece.solid, "sprite", MISSING);
    // Tests the name after the colour has been put in, so the message shows the exact sprite that
    // is missing.
    place.Require(!sprite || Sprite::Exists(sprite.Name()), "sprite",
                  fmt::format("there is no sprite \"{}\"", sprite.Name()));
  });
}

void CheckScenery(const MapData::Scenery& scenery, const std::string& member, std::string_view colour) {
  // The member name is extended for the message, giving for instance "base.ground[4].sprite".
  CheckPieces(scenery.ground, member + ".ground", colour);
  CheckPieces(scenery.standing, member + ".standing", colour);
}

}  // namespace

void Check(const CharacterDatas& skins) {
  using Skin = CharacterDatas::Data;
  // This comes first because the loop below dereferences the skeleton's data to look up each skin.
  table.Require(skins.skeletonDataAsset, "skeletonDataAsset", MISSING);
  table.RequireAtLeast(DEFAULT_SKIN + 1, skins.characterDatas, "characterDatas");
  table.ForEach(skins.characterDatas, "characterDatas", [&](const Skin& skin, const Place& place) {
    place.RequireUnique(skins.characterDatas, skin, &Skin::skinName, "skinName");
    place.Require(skins.skeletonDataAsset.Data()->FindSkin(skin.skinName), "skinName", "is not a skin of the skeleton");
    place.Require(skin.icon, "icon", MISSING);
  });
  for (const SkinRarity rarity : {SkinRarity::Rate, SkinRarity::Epic, SkinRarity::Legendary}) {
    // The count must be exactly 6 for each of these rarities, so adding a seventh skin to one of
    // them fails as well.
    table.Require(std::ranges::count(skins.characterDatas, rarity, &Skin::skinRarity) == 6, "characterDatas",
                  "needs 6 skins of rarity " + ToText(rarity));
  }
}

void Check(const MogwickDatas& catalogue) {
  constexpr std::string_view ALL = "allMogwickData";
  // Ids must be unique across the whole catalogue, not just within a species, because
  // `GetMogwickById` returns the first match.
  std::set<int> ids;
  std::set<MogwickRarity> rarities;
  table.ForEach(catalogue.allMogwickData, ALL, [&](const MogwickData& species, const Place& place) {
    place.RequireUnique(catalogue.allMogwickData, species, &MogwickData::mogwickName, "mogwickName");
    // Together with the unique types checked in `CheckVariant`, three records mean one of each
    // variant.
    place.Require(species.datas.size() == 3, "datas", "needs a normal, a gold and a diamond record");
    place.ForEach(species.datas, "datas", [&](const MogwickData::Data& data, const Place& record) {
      record.Require(ids.insert(data.id).second, "id", "is used twice");
      CheckVariant(species, data, record);
      rarities.insert(data.rarity);
    });
  });
  table.RequireAtLeast(32, catalogue.allMogwickData, ALL);
  // Besides covering the draws, this guarantees at least one common, which the next check needs to
  // avoid dividing by 0.
  table.Require(rarities.size() == 6, ALL, "needs a species of each rarity");
  CheckCommonsAreAffordable(catalogue);
  // Looking among all ids is enough, since gold and diamond ids start above 100 and 26 can only be
  // a normal one.
  table.Require(ids.contains(WHEEL_SWITCHING_SPECIES), ALL, "needs species 26, which switches the wheel");
  for (const char* name : {MogwickDatas::PEBBLO_NAME, MogwickDatas::KESHMORRA_NAME}) {
    // The game finds these two by the species' name, so renaming one in the table means changing
    // the constant too.
    const auto data = catalogue.GetMogwickByName(name, MogwickType::Normal);
    table.Require(data && data->rarity == MogwickRarity::MogwickGod, ALL,
                  fmt::format("needs \"{}\" in the top rarity", name));
  }
  table.Require(AreWeights({catalogue.commonSpawnRate, catalogue.rareSpawnRate, catalogue.epicSpawnRate}),
                "commonSpawnRate", "the spawn rates must not be negative or all 0");
}

void Check(const PetDatas& pets) {
  table.RequireAtLeast(6, pets.petDatas, "petDatas");
  table.ForEach(pets.petDatas, "petDatas", [&](const PetDatas::PetData& pet, const Place& place) {
    place.RequireUnique(pets.petDatas, pet, &PetDatas::PetData::id, "id");
    place.Require(pet.value >= 0, "value", "must not be negative");
    place.Require(pet.icon, "icon", MISSING);
    place.Require(pet.mainSkeletonDataAsset, "mainSkeletonDataAsset", MISSING);
  });
  table.Require(pets.GetPetDataById(0), "petDatas", "needs a pet with id 0");
  // Diamond is left out, so a table without a pet bought for diamonds still passes.
  for (const auto kind : {CurrencyUnlockItem::None, CurrencyUnlockItem::Ads, CurrencyUnlockItem::Cash}) {
    table.Require(FindRow(pets.petDatas, &PetDatas::PetData::currencyUnlockItem, kind), "petDatas",
                  "needs a pet unlocked by " + ToText(kind));
  }
}

void Check(const BaseDatas& levels, const MogwickDatas& catalogue, const MapData& map) {
  table.ForEach(levels.iconBaseRewards, "iconBaseRewards", [](const auto& row, const Place& place) {
    // Booster needs an icon for each of the three boosters; other reward types need just one.
    place.RequireAtLeast(row.baseRewardType == BaseRewardType::Booster ? EFFECT_BOOSTERS.size() : 1, row.icons,
                         "icons");
  });
  table.RequireAtLeast(8, levels.baseDatas, "baseDatas");
  // The previous row, or null at the first. It points into `levels`, which does not change during
  // the check.
  const BaseDatas::BaseData* before = nullptr;
  table.ForEach(levels.baseDatas, "baseDatas", [&](const BaseDatas::BaseData& row, const Place& place) {
    // Rows must be in order and without gaps: 1, 2, 3 passes, while 1, 3 fails at the second row,
    // where 2 is expected.
    place.Require(row.level == (before ? before->level + 1 : 1), "level", "the levels must count up from 1");
    // The map's base layout sets the upper limit, so a level cannot promise a slot that has no
    // place to stand.
    place.Require(row.maxSlots >= 1 && row.maxSlots <= std::ssize(map.base.slots), "maxSlots",
                  fmt::format("must lie in 1 to {}, the slots of a base", map.base.slots.size()));
    place.ForEach(row.baseRewards, "baseRewards",
                  [&](const auto& reward, const Place& entry) { CheckReward(reward, entry, levels, catalogue); });
    for (const int id : row.mogwickRequirements) {
      // Ids of 0 or less name no creature and are skipped.
      if (id <= 0) continue;
      const auto data = catalogue.GetMogwickById(id);
      // The creatures are gathered before the upgrade, so the level before counts. Level 2 may ask
      // only for normal variants, since level 1 has no others, while level 3 may also ask for a
      // gold or diamond one up to epic.
      place.Require(data && IsOnCarpet(*data, row.level - 1), "mogwickRequirements",
                    fmt::format("creature {} cannot be had at the level before", id));
    }
    // The first row has nothing to be compared with, so its price and slot count are not held to
    // the step rules.
    if (before) CheckStep(*before, row, place);
    before = &row;
  });
  // Shield is not required here, so a table in which no level grants it still passes.
  for (const BoosterType booster : {BoosterType::Speed, BoosterType::Trap}) {
    table.Require(GrantsBooster(levels, booster), "baseDatas", "no level unlocks " + ToText(booster));
  }
}

void Check(const BotBaseDatas& stocking, const BaseDatas& levels) {
  RequireEachLevel(stocking.botBaseLevels, "botBaseLevels", levels);
  table.ForEach(stocking.botBaseLevels, "botBaseLevels", [](const auto& row, const Place& place) {
    // Both limits may be 0, which describes a base without creatures.
    place.Require(row.minMogwickCount >= 0 && row.minMogwickCount <= row.maxMogwickCount, "minMogwickCount",
                  "must lie in 0 to maxMogwickCount");
    place.Require(AreWeights({row.normalTypeChance, row.goldTypeChance, row.diamondTypeChance}), "normalTypeChance",
                  "the variants' chances must not be negative or all 0");
    place.Require(AreWeights({row.commonRarityChance, row.rareRarityChance, row.epicRarityChance,
                              row.legendaryRarityChance, row.mythicRarityChance, row.mogwickGodRarityChance}),
                  "commonRarityChance", "the rarities' chances must not be negative or all 0");
  });
}

void Check(const BotActionDatas& actions, const BaseDatas& levels) {
  // Adding a base level means adding an action row for it as well.
  RequireEachLevel(actions.actionLevelData, "actionLevelData", levels);
}

void Check(const AIPlayersData& opponents, const CharacterDatas& skins) {
  using Profile = AIPlayersData::AIPlayerProfile;
  // One player fewer than the maximum, which leaves a place that no profile has to fill.
  table.RequireAtLeast(GameConstants::Game::MAX_PLAYERS - 1, opponents.profiles, "profiles");
  table.ForEach(opponents.profiles, "profiles", [&](const Profile& profile, const Place& place) {
    const std::pair<const char*, float> traits[] = {{"aggressiveness", profile.aggressiveness},
                                                    {"greediness", profile.greediness},
                                                    {"defenseParam", profile.defenseParam},
                                                    {"upgradePriority", profile.upgradePriority}};
    for (const auto& [member, value] : traits) place.Require(value >= 0 && value <= 1, member, "must lie in 0 to 1");
    place.Require(profile.baseSpeed > 0, "baseSpeed", "must be positive");
    // An empty override is fine; any other name must be in the skin table, not merely in the
    // skeleton.
    place.Require(profile.skinNameOverride.empty() ||
                      FindRow(skins.characterDatas, &CharacterDatas::Data::skinName, profile.skinNameOverride),
                  "skinNameOverride", "is not a skin");
  });
  // The three roles may be met by one and the same profile, as each call looks at the whole list.
  const auto requireOne = [&](std::string_view who, auto fits) {
    table.Require(std::ranges::any_of(opponents.profiles, fits), "profiles", fmt::format("needs {}", who));
  };
  requireOne("a hunter (aggressiveness above 0.6)", [](const Profile& p) { return p.aggressiveness > 0.6f; });
  // The limit itself counts here but not for the hunter: 0.6 makes a guard, while an
  // aggressiveness of 0.6 makes no hunter.
  requireOne("a guard (defenseParam of 0.6 or more)", [](const Profile& p) { return p.defenseParam >= 0.6f; });
  requireOne("a thief (greediness above 0.85)", [](const Profile& p) { return p.greediness > 0.85f; });
}

void Check(const BoosterItemData& boosters) {
  // Checked before the rows, so a missing or repeated booster is reported ahead of a bad duration
  // or icon.
  RequireEachBooster(boosters.listBoosterData, &BoosterData::type, "listBoosterData");
  table.ForEach(boosters.listBoosterData, "listBoosterData", [](const BoosterData& row, const Place& place) {
    place.Require(row.duration > 0, "duration", "must be positive");
    place.Require(row.icon, "icon", MISSING);
  });
}

void Check(const ShopItemData& shop) {
  RequireEachBooster(shop.ListBoosterItem, &BoosterItem::boosterType, "ListBoosterItem");
  table.ForEach(shop.ListBoosterItem, "ListBoosterItem", [](const BoosterItem& item, const Place& place) {
    place.Require(item.canBuyWithAd, "canBuyWithAd", "must be set, since the price button charges nothing");
    place.Require(item.icon, "icon", MISSING);
  });
}

void Check(const EmojiDatabase& emotes) {
  // Goes through the enumerators themselves, so a new `EmojiType` fails the check until the table
  // has an emote for it. `None` is exempt.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<EmojiType>>([&](auto type) {
    table.Require(type.value == EmojiType::None || emotes.HasEmoji(type.value), "allEmojis",
                  fmt::format("needs {} with its emojiTemplate", type.name));
  });
  table.ForEach(emotes.allEmojis, "allEmojis", [&](const EmojiData& emote, const Place& place) {
    place.Require(emote.duration > 0, "duration", "must be positive");
    // The loader makes sure that a category list names known emotes; this is the reverse, that an
    // emote appears in the list of the category it claims.
    place.Require(FindRow(emotes.GetEmojisByCategory(emote.category), &EmojiData::emojiType, emote.emojiType),
                  "category", "that category's list does not name this emote");
  });
}

void Check(const MapData& map) {
  constexpr size_t PLAYERS = GameConstants::Game::MAX_PLAYERS;
  table.RequireAtLeast(PLAYERS, map.bases, "bases");
  // The bases must be counted first: on an empty list `size() - 1` would wrap around to a huge
  // number.
  table.RequireAtLeast(map.bases.size() - 1, map.destinations, "destinations");
  CheckPieces(map.ground, "ground", {});
  CheckPieces(map.standing, "standing", {});
  // The layout is shared but its pictures depend on the colour, so it is checked once for each
  // base. A sprite that exists in red but not in blue is found only at the blue one.
  for (const MapData::BaseSite& site : map.bases) {
    CheckScenery(map.base, "base", site.colour);
    CheckScenery(map.base.defaultDecorations, "base.defaultDecorations", site.colour);
    CheckScenery(map.base.upgradeDecorations, "base.upgradeDecorations", site.colour);
  }
}

}  // namespace Kettlemoor::GamePlay::TableRules

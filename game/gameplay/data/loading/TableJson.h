/*
 * Lists the members of each table struct for Boost.Describe, so that generic code can go through
 * them by name. The names serve both sides: they must match the struct's members, or the code does
 * not compile, and they are the names used in the JSON. A member that is not listed keeps its
 * default on loading, as with the six rarity lists of `MogwickDatas`, which are built after the
 * read. A new table member therefore needs an entry here as well as in its struct. The emotes are
 * missing on purpose, since the loader reads them member by member.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/skeleton/AssetJson.h"
#include "game/gameplay/data/GameTables.h"
#include "game/gameplay/data/MapData.h"

// The members that the files under `assets/tables` hold. Only the loader needs them.
namespace Kettlemoor {

// Boost.Describe finds a description through the type's own namespace, so these four stand in
// `Kettlemoor` and the rest inside `GamePlay`. A type that moves between the two must take its
// line along.
BOOST_DESCRIBE_STRUCT(BoosterData, (), (type, duration, cooldown, cost, icon, levelBaseUnlock))
BOOST_DESCRIBE_STRUCT(BoosterItemData, (), (listBoosterData))
BOOST_DESCRIBE_STRUCT(BoosterItem, (), (boosterType, icon, price, canBuyWithAd))
BOOST_DESCRIBE_STRUCT(ShopItemData, (), (ListBoosterItem))

namespace GamePlay {

// The first list names the base classes and the second the type's own public members. Inherited
// members are reached through the bases and are not repeated: `MapData::Switch` lists only
// `lockedSprite`, gets `sprite` from `Fitting`, and `at` and `size` from `Box` through `Fitting`.
// Nested structs need a line of their own, since describing the outer struct says nothing about
// what is inside them.
BOOST_DESCRIBE_STRUCT(MogwickData::Data, (),
                      (id, mogwickName, skeletonDataAsset, rarity, type, baseCost, sellPrice, moneyPerSecond, icon))
BOOST_DESCRIBE_STRUCT(MogwickData, (), (mogwickName, skeletonDataAsset, datas))
BOOST_DESCRIBE_STRUCT(MogwickDatas, (),
                      (allMogwickData, commonSpawnRate, rareSpawnRate, epicSpawnRate, legendarySpawnInterval,
                       mythicSpawnInterval, pebbloSpawnChance, keshmorraSpawnChance))

BOOST_DESCRIBE_STRUCT(CharacterDatas::Data, (), (skinName, skinRarity, icon))
BOOST_DESCRIBE_STRUCT(CharacterDatas, (), (skeletonDataAsset, characterDatas))

BOOST_DESCRIBE_STRUCT(PetDatas::PetData, (), (id, currencyUnlockItem, value, icon, mainSkeletonDataAsset))
BOOST_DESCRIBE_STRUCT(PetDatas, (), (petDatas))

BOOST_DESCRIBE_STRUCT(BaseDatas::BaseReward, (), (baseRewardType, value))
BOOST_DESCRIBE_STRUCT(BaseDatas::BaseData, (), (level, maxSlots, moneyRequirements, mogwickRequirements, baseRewards))
BOOST_DESCRIBE_STRUCT(BaseDatas::IconBaseRewards, (), (baseRewardType, icons))
BOOST_DESCRIBE_STRUCT(BaseDatas, (), (maxSlotsDefault, iconBaseRewards, baseDatas))

BOOST_DESCRIBE_STRUCT(AIPlayersData::AIPlayerProfile, (),
                      (type, startingMoney, skinNameOverride, aggressiveness, greediness, defenseParam, detectionRange,
                       shoppingCooldown, upgradePriority, baseSpeed, carrySpeedMultiplier, reactionTime,
                       decisionInterval, angerDecayRate, angerDecayDelay, baseLevel, cashMultiplier))
BOOST_DESCRIBE_STRUCT(AIPlayersData, (), (profiles))

BOOST_DESCRIBE_STRUCT(BotBaseDatas::BotBaseData, (),
                      (level, minMogwickCount, maxMogwickCount, normalTypeChance, goldTypeChance, diamondTypeChance,
                       commonRarityChance, rareRarityChance, epicRarityChance, legendaryRarityChance,
                       mythicRarityChance, mogwickGodRarityChance))
BOOST_DESCRIBE_STRUCT(BotBaseDatas, (), (botBaseLevels, defaultMinMogwickCount, defaultMaxMogwickCount))

BOOST_DESCRIBE_STRUCT(BotActionDatas::BotActionLevelData, (),
                      (level, idleChance, collectingChance, stealingChance, escapingChance, attackingChance,
                       defendingChance, patrollingChance, returnToBaseChance))
BOOST_DESCRIBE_STRUCT(BotActionDatas, (),
                      (actionLevelData, defaultIdleChance, defaultCollectingChance, defaultStealingChance,
                       defaultEscapingChance, defaultAttackingChance, defaultDefendingChance, defaultPatrollingChance,
                       defaultReturnToBaseChance))

BOOST_DESCRIBE_STRUCT(MapData::Box, (), (at, size))
BOOST_DESCRIBE_STRUCT(MapData::Piece, (), (sprite, size, solid, flip, at))
BOOST_DESCRIBE_STRUCT(MapData::Scenery, (), (ground, standing))
BOOST_DESCRIBE_STRUCT(MapData::Fitting, (MapData::Box), (sprite))
BOOST_DESCRIBE_STRUCT(MapData::Switch, (MapData::Fitting), (lockedSprite))
BOOST_DESCRIBE_STRUCT(MapData::SlotPlace, (), (at, pad))
BOOST_DESCRIBE_STRUCT(MapData::Label, (), (at, lift, size, width))
BOOST_DESCRIBE_STRUCT(MapData::Labels, (), (name, multiplier, lockIcon, locked, time, lock))
BOOST_DESCRIBE_STRUCT(MapData::BaseLayout, (MapData::Scenery),
                      (entrance, zone, door, unlockPoint, lockSwitch, padSprite, padSize, slots, labels,
                       defaultDecorations, upgradeDecorations))
BOOST_DESCRIBE_STRUCT(MapData::BaseSite, (), (at, colour, entrance))
BOOST_DESCRIBE_STRUCT(MapData::Stand, (), (popup, sprite, matSprite, at, solid, trigger))
BOOST_DESCRIBE_STRUCT(MapData::Carpet, (), (spawn, exit))
BOOST_DESCRIBE_STRUCT(MapData, (), (bounds, carpet, destinations, wheelPoint, bases, base, stands, ground, standing))

}  // namespace GamePlay
}  // namespace Kettlemoor

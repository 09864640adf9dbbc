/*
 * Runs a loop that picks a record, dresses a pooled creature in it and slides it from spawnPoint
 * to exitPoint. The pick tries a forced mythic, then a forced legendary, then a special creature,
 * and last a random one whose variant depends on the base level. OnUpdate advances the two timers
 * behind the forced picks, and the loop reads them once per release. _movementTweens links each
 * sliding creature to its tween; an entry goes when the creature is taken, reaches the exit or the
 * spawner is disabled.
 */
#include "game/gameplay/mogwick/MogwickSpawner.h"

#include "app/gameplay/ePool.h"
#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor::GamePlay {
namespace {

// The three rates of a row add up to 100. The roll uses diamond and gold and leaves the rest to
// normal, so a row with another sum would make the normal figure in GetTimerInfo wrong.
struct VariantRates {
  int normal, gold, diamond;  // Percent.
};

VariantRates RatesFor(int baseLevel) {
  static constexpr VariantRates FROM_LEVEL_ONE[] = {{100, 0, 0},  {65, 30, 5},  {60, 30, 10},
                                                    {55, 30, 15}, {50, 30, 20}, {45, 30, 25}};
  // Level 1 reads row 0 and gives normal creatures alone; level 6 reads the last row. Any level
  // outside 1 to 6 gets 35/35/30.
  const bool listed = baseLevel >= 1 && baseLevel <= std::ssize(FROM_LEVEL_ONE);
  return listed ? FROM_LEVEL_ONE[baseLevel - 1] : VariantRates{35, 35, 30};
}

const MogwickDatas& Catalogue() { return GameConfig::I()->mogwickDatas; }

std::optional<MogwickData::Data> RollSpecialCreature() {
  const MogwickDatas& catalogue = Catalogue();
  // One roll serves both creatures, so their chances add up. With chances of 2 and 3, a roll of 1
  // gives the first, 4 gives the second, and 5 or more gives none.
  const float roll = Random::Range(0.0f, 100.0f);
  if (roll >= catalogue.keshmorraSpawnChance + catalogue.pebbloSpawnChance) return std::nullopt;
  const char* name = roll < catalogue.keshmorraSpawnChance ? MogwickDatas::KESHMORRA_NAME : MogwickDatas::PEBBLO_NAME;
  return catalogue.GetMogwickByName(name, MogwickType::Normal);
}

Ref<MogwickEntity> TakeFromPool() { return PoolServer::I()->Pool<MogwickEntity>(ToText(ePool::MogwickEntity)); }

// Gives an entity that cannot be set up back to the pool.
bool RetrySetup(Ref<MogwickEntity> entity) {
  // This helps when eSpine was missing; an entity that has one but no animations fails the second
  // check and goes back.
  entity->AutoSetupComponents();
  if (entity->IsProperlySetup()) return true;
  PoolServer::I()->ReturnPool(entity);
  return false;
}

std::string TimerLine(const char* rarity, float timer, int interval) {
  // The time left turns negative while a due creature waits for the next release: a timer of 61.5
  // with an interval of 60 shows -1.5.
  return fmt::format("{}: {}s/{}s (Left: {}s)\n", rarity, Fixed(timer, 1), interval,
                     Fixed(static_cast<float>(interval) - timer, 1));
}

}  // namespace

void MogwickSpawner::OnStart() { _spawnRoutineHandle = RunRoutine(ReleaseForever()); }

void MogwickSpawner::OnUpdate() {
  // Holds back the two timers only. ReleaseForever does not read this flag.
  if (_isPaused) return;
  _legendaryTimer += Time::Delta();
  _mythicTimer += Time::Delta();
}

void MogwickSpawner::OnDisable() {
  // The loop stops before the slides, and the slides must end too because their callbacks use this
  // spawner.
  _spawnRoutineHandle.Stop();
  StopAllMovements();
}

void MogwickSpawner::OnGameStateChanged(eGamePlayState state) {
  using enum eGamePlayState;
  // States other than these four leave the timers running or paused as they were.
  if (state == victory || state == lose || state == pause) PauseTimers();
  if (state == playing) ResumeTimers();
}

Routine MogwickSpawner::ReleaseForever() {
  while (true) {
    // The wait comes first, so the first creature appears one spawnInterval after the start.
    co_await Seconds{spawnInterval};
    const auto record = GetHighestPrioritySpawn();
    if (!record) continue;
    ++_totalSpawnCount;
    // The comparison adds 1 when true and 0 when false.
    _goldSpawnCount += record->type == MogwickType::Gold;
    _diamondSpawnCount += record->type == MogwickType::Diamond;
    Release(*record);
  }
}

// The order of the calls is the priority. A special creature is rolled only when no forced one is
// due, and an empty result at the end makes the loop skip this turn.
std::optional<MogwickData::Data> MogwickSpawner::GetHighestPrioritySpawn() {
  if (auto forced = TakeForcedSpawn()) return forced;
  if (auto special = RollSpecialCreature()) return special;

  const auto picked = Catalogue().GetRandomNormalMogwick(MogwickType::Normal);
  if (!picked) return std::nullopt;
  // A variant's id is the normal id plus an offset for its type. If the catalogue has no record
  // under that id, the normal creature is used.
  return Catalogue()
      .GetMogwickById(picked->id + MogwickData::IdOffsetOf(CheckAndConvertFromCounter()))
      .value_or(*picked);
}

std::optional<MogwickData::Data> MogwickSpawner::TakeForcedSpawn() {
  // Also empty when the rarity has no record to offer. The timer then keeps its value, and the
  // next release tries again.
  const auto whenDue = [](float timer, int interval, MogwickRarity rarity) {
    const bool due = timer >= static_cast<float>(interval);
    return due ? Catalogue().GetRandomMogwickByRarity(rarity, MogwickType::Normal) : std::nullopt;
  };
  // When both timers are due, the mythic wins and resets both, so the legendary waits a full
  // interval again. A legendary resets its own timer alone and doesn't delay the mythic.
  if (auto mythic = whenDue(_mythicTimer, Catalogue().mythicSpawnInterval, MogwickRarity::Mythic)) {
    ResetAllTimers();
    return mythic;
  }
  auto legendary = whenDue(_legendaryTimer, Catalogue().legendarySpawnInterval, MogwickRarity::Legendary);
  if (legendary) _legendaryTimer = 0;
  return legendary;
}

MogwickType MogwickSpawner::CheckAndConvertFromCounter() {
  const VariantRates rates = RatesFor(GameData::I()->CurrentBaseLevel());
  const double roll = Random::Range(0.0f, 100.0f);
  // Diamond takes the lowest part of the roll and gold the part above it. At level 3 (60/30/10), a
  // roll below 10 is diamond, from 10 to below 40 gold, and the rest normal.
  if (roll < rates.diamond) return MogwickType::Diamond;
  return roll < rates.diamond + rates.gold ? MogwickType::Gold : MogwickType::Normal;
}

// Hands out an entity without a record, position or slide, which are left to the caller. On a
// failed setup the entity is already back in the pool when null is returned.
Ref<MogwickEntity> MogwickSpawner::SpawnMogwick() {
  const Ref<MogwickEntity> entity = TakeFromPool();
  Log::Info("🔄 qev_SpawnMogwick: {}", entity ? entity->Name() : "");
  if (!entity) {
    Log::Error("Failed to get MogwickEntity from pool!");
    return nullptr;
  }
  if (entity->IsProperlySetup()) return entity;
  Log::Warning("MogwickEntity not properly setup, trying auto-setup...");
  return RetrySetup(entity) ? entity : nullptr;
}

void MogwickSpawner::SpawnMogwick(int id) {
  const auto record = Catalogue().GetMogwickById(id);
  // An unknown id does nothing, and a failed release isn't counted.
  if (record && Release(*record)) ++_totalSpawnCount;
}

bool MogwickSpawner::Release(const MogwickData::Data& record) {
  const Ref<MogwickEntity> entity = SpawnFromBaseTemplate(record);
  // Without an exitPoint the creature stays at the spawn point, yet the release still counts as a
  // success.
  if (entity && exitPoint) StartSlide(entity);
  return static_cast<bool>(entity);
}

Ref<MogwickEntity> MogwickSpawner::SpawnFromBaseTemplate(const MogwickData::Data& record) {
  const Ref<MogwickEntity> entity = TakeFromPool();
  if (!entity) return nullptr;
  entity->GetObject()->SetPosition(spawnPoint->Position());
  entity->GetObject()->SetRotation(0);
  // RetrySetup has already returned a failed entity to the pool, so it must not be returned again
  // here.
  if (!entity->IsProperlySetup() && !RetrySetup(entity)) return nullptr;
  // An exception during the change sends the entity back to the pool, so no half-changed creature
  // stays on the carpet.
  try {
    entity->ChangeMogwick(record);
    entity->StartMovingOnCarpet();
  } catch (const std::exception& error) {
    Log::Error("Error changing Mogwick: {}", error.what());
    PoolServer::I()->ReturnPool(entity);
    return nullptr;
  }
  return entity;
}

void MogwickSpawner::StartSlide(Ref<MogwickEntity> entity) {
  const Vec2 exit = exitPoint->Position();
  // Runs on the tween's updates. Once the creature has an owner, heads for a base or leaves the
  // carpet state, the slide ends so that it doesn't pull against its new movement.
  const auto stopOnceTaken = [this, entity] {
    const bool onCarpet = entity && !entity->ownerBase && !entity->isMovingToBase &&
                          entity->currentState == MogwickEntityState::MovingOnCarpet;
    if (!onCarpet) StopSlide(entity);
  };
  // A pooled entity may come round again; an older tween must end before its entry is overwritten,
  // or two would move the same object.
  StopSlide(entity);
  // Duration is distance over speed: 10 units at a moveSpeed of 2 take 5 seconds. Linear easing
  // keeps that speed even all the way.
  _movementTweens[entity] = Tweens::Move(entity->GetObject(), exit, Distance(entity->Position(), exit) / moveSpeed)
                                .SetEase(Ease::Linear)
                                .OnUpdate({this, stopOnceTaken})
                                .OnComplete({this, [this, entity] { OnReachedExit(entity); }});
}

void MogwickSpawner::StopSlide(Ref<MogwickEntity> entity) {
  // Taking the entry out of the map and killing the tween go together; with no entry, nothing
  // happens.
  if (const auto slide = _movementTweens.extract(entity)) slide.mapped().Kill();
}

void MogwickSpawner::OnReachedExit(Ref<MogwickEntity> entity) {
  _movementTweens.erase(entity);
  // A creature bought just before the exit belongs to a base and must not go back to the pool.
  if (entity->ownerBase) return;
  entity->StartMovingOnCarpet();
  PoolServer::I()->ReturnPool(entity);
}

void MogwickSpawner::StopAllMovements() {
  // The exchange empties the map before the first Kill, so the loop walks a separate copy that
  // later changes to the member can't disturb.
  for (const auto& [entity, slide] : std::exchange(_movementTweens, {})) slide.Kill();
}

std::string MogwickSpawner::GetTimerInfo() const {
  // Must come first, because Catalogue() goes through the config instance.
  if (!GameConfig::IsInstanceValid()) return "No config found";
  const MogwickDatas& catalogue = Catalogue();
  const int level = GameData::I()->CurrentBaseLevel();
  const VariantRates rates = RatesFor(level);
  return TimerLine("Legendary", _legendaryTimer, catalogue.legendarySpawnInterval) +
         TimerLine("Mythic", _mythicTimer, catalogue.mythicSpawnInterval) +
         fmt::format("MogwickGod: Spawn theo % (Gossamine: {}%, Keshmorra: {}%)\n", ToText(catalogue.pebbloSpawnChance),
                     ToText(catalogue.keshmorraSpawnChance)) +
         fmt::format("Spawn Counter: {} (Gold: {}, Diamond: {})\n", _totalSpawnCount, _goldSpawnCount,
                     _diamondSpawnCount) +
         fmt::format("Base Level {} Spawn Rates: Normal {}%, Gold {}%, Diamond {}%", level, rates.normal, rates.gold,
                     rates.diamond);
}

}  // namespace Kettlemoor::GamePlay

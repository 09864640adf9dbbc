/*
 * Covers theft from choosing a victim to getting away with the loot. GetEnemyBases and
 * GetStealableTargets must run in that order, because the second filters what the first has found,
 * and the scoring then picks from the result. HandleStealingState walks to the chosen base, swaps
 * it for one of its creatures and interacts until isCarrying shows success. Two clocks limit this:
 * lastStealTime spaces out the thefts, and stealingStartTime bounds a single attempt and is
 * negative while none is running.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr size_t CROWDED_BASE = 5;  // A base with more creatures is worth a try even while it is locked.
// A share of the total price: a locked base holding creatures worth 1000 gains 300 points.
constexpr float LOCKED_BASE_BONUS = 0.3f;
constexpr float BASE_ARRIVAL_DISTANCE = 2.5f;
constexpr float ESCAPE_DISTANCE = 3;
constexpr float ESCAPE_SWERVE = 0.7f;

// Expects a list without nulls, such as MogwicksOf returns.
double TotalSellPrice(const std::vector<Ref<MogwickEntity>>& creatures) {
  double total = 0;
  for (const auto& creature : creatures) total += creature->data.sellPrice;
  return total;
}

}  // namespace

void AIPlayerController::GetEnemyBases() {
  enemyBases.clear();
  CleanupDestroyedObjects();
  for (const Ref<SceneObject>& object : detectedObjects) {
    const auto base = object->GetInParent<PlayerBase>();
    // Several detected objects may lead to the same base, so repeats are dropped.
    if (base && base->ownerId != playerId && !std::ranges::count(enemyBases, base)) enemyBases.push_back(base);
  }
}

void AIPlayerController::GetStealableTargets() {
  const auto isPrize = [](const Ref<MogwickEntity>& creature) { return creature->data.sellPrice > EXPENSIVE_PRICE; };
  stealTargets.clear();
  for (const Ref<PlayerBase>& base : enemyBases) {
    const Creatures creatures = MogwicksOf(*base);
    // With CROWDED_BASE at 5, a locked base needs 6 creatures or a single expensive one. An open
    // base needs only one creature of any price.
    const bool valuable = creatures.size() > CROWDED_BASE || std::ranges::any_of(creatures, isPrize);
    if (creatures.empty() || (base->isLocked && !valuable)) continue;
    stealTargets.push_back(base);
    Log::Info("🎯 {} found stealable base: {} (Locked: {}, Mogwicks: {}, Value: ${})", Name(), base->ownerName,
              ToText(base->isLocked), creatures.size(), Fixed(TotalSellPrice(creatures), 0));
  }
}

// Counts the base's owner only, and only if the last refresh of enemyPlayers saw it.
int AIPlayerController::CountDefendersNearBase(const PlayerBase& base) const {
  return static_cast<int>(std::ranges::count_if(enemyPlayers, [&](const Character& enemy) {
    return enemy && enemy->playerId == base.ownerId &&
           Distance(enemy->Position(), base.Position()) < BASE_SEARCH_DISTANCE;
  }));
}

double AIPlayerController::CalculateStealingScore(const PlayerBase& base) const {
  // A defender outweighs 100 units of distance. At distance 5 with one defender and a creature of
  // rarity 3 priced 400, the score before any bonus is -50 - 1000 + 1200 = 150.
  double score = -10.0 * DistanceTo(base) - 1000.0 * CountDefendersNearBase(base);
  for (const auto& creature : MogwicksOf(base))
    score += static_cast<double>(creature->data.rarity) * creature->data.sellPrice;
  return base.IsOwnerByPlayer() ? score * PLAYER_BASE_BONUS : score;
}

// The targets have just been listed, so a locked one among them is a valuable one.
Ref<PlayerBase> AIPlayerController::FindBestStealingTarget() const {
  return BestOf(stealTargets, [&](const Ref<PlayerBase>& base) {
    return CalculateStealingScore(*base) + (base->isLocked ? LOCKED_BASE_BONUS * TotalSellPrice(MogwicksOf(*base)) : 0);
  });
}

Ref<MogwickEntity> AIPlayerController::SelectMogwickFromBase(const Ref<PlayerBase>& base) const {
  if (!base) return nullptr;
  return BestOf(MogwicksOf(*base), [&](const Ref<MogwickEntity>& creature) {
    // Distance costs 50 a unit, so one more step of rarity makes up for 20 units of extra walking.
    return creature->isBeingCarried ? 0 : GetMogwickPriority(creature) - 50.0 * DistanceTo(*creature);
  });
}

bool AIPlayerController::HasStealingOpportunity() {
  // The timestamp may lie in the future, as OnStart sets it, which prolongs the wait beyond the
  // cooldown.
  if (Time::Now() < lastStealTime + STEAL_COOLDOWN) return false;
  GetEnemyBases();
  GetStealableTargets();
  return !stealTargets.empty();
}

bool AIPlayerController::ShouldAttemptStealing() {
  if (greediness <= 0.3f || isCarrying || Time::Now() < lastStealTime + STEAL_COOLDOWN) return false;
  // Loot needs a free slot at home.
  if (!myBase || myBase->GetAvailableSlots() <= 0) return false;

  GetEnemyBases();
  GetStealableTargets();
  if (!enemyBases.empty())
    Log::Info("🔍 {} found {} enemy bases, {} stealable targets", Name(), enemyBases.size(), stealTargets.size());
  if (!Target(FindBestStealingTarget())) return false;
  // The cooldown starts with the decision, not with the success. The theft itself goes on
  // regardless, because IsStealUnderWay is asked earlier.
  lastStealTime = Time::Now();
  Log::Info("🎯 {} decided to steal from {}", Name(), currentTarget->Name());
  return true;
}

bool AIPlayerController::TargetsEnemyProperty() const {
  if (!currentTarget) return false;
  const auto creature = currentTarget->Get<MogwickEntity>();
  // A creature counts by the base that owns it. One without an owner yields null and is nobody's
  // property.
  const auto base = creature ? creature->ownerBase : currentTarget->Get<PlayerBase>();
  return base && base->ownerId != playerId;
}

void AIPlayerController::BeginStealing() {
  if (stealingStartTime < 0) stealingStartTime = Time::Now();
  if (!currentTarget) return;
  // Aims straight at a creature when the target is a base that has one to offer. Otherwise Target
  // receives null and the old target remains.
  Target(SelectMogwickFromBase(currentTarget->Get<PlayerBase>()));
  SetDestination(currentTarget->Position());
}

void AIPlayerController::HandleStealingState() {
  if (stealingStartTime > 0 && Time::Now() > stealingStartTime + STEALING_TIMEOUT) {
    Log::Info("⏰ {} stealing timeout after {}s - switching to Idle", Name(), ToText(STEALING_TIMEOUT));
    return ChangeAIState(AIState::Idle);
  }
  if (!currentTarget) return ChangeAIState(AIState::Idle);

  if (const auto base = currentTarget->Get<PlayerBase>()) {
    // Either test counts as arrival, being within interaction range or closer than 2.5 to the
    // base.
    if (!IsInInteractionRange(currentTarget) && DistanceTo(*base) >= BASE_ARRIVAL_DISTANCE) return WalkTo(base);
    if (stealingStartTime > 0) {
      // The walk there thus does not use up the time for grabbing a creature.
      stealingStartTime = Time::Now();
      Log::Info("🎯 {} reached enemy base - resetting stealing timeout", Name());
    }
    Target(SelectMogwickFromBase(base));
  }
  // Asks currentTarget again, since the lines above may just have replaced the base with a
  // creature.
  if (const auto creature = currentTarget->Get<MogwickEntity>()) {
    if (!ArriveAt(creature)) return;
    TryInteract();
  }
  // The interaction's effect shows only in this flag. Without it the player stays in this
  // behaviour and tries again in the next frame.
  if (!isCarrying) return;

  ShowSuccessEmoji();
  Target(myBase);
  ChangeAIState(AIState::ReturnToBase);
}

// A few steps towards home, bent away from whoever is near.
void AIPlayerController::CalculateOptimalEscapeRoute() {
  if (!myBase) return;
  Vec2 away{0};
  for (const Character& enemy : GetNearbyEnemyPlayers()) {
    // Grows from 0 at the edge of the range to 1 at no distance: with a range of 10, an enemy 2
    // away weighs 0.8.
    const float closeness = std::max(1 - DistanceTo(*enemy) / detectionRange, 0.0f);
    away -= Normalized(enemy->Position() - Position()) * closeness;
  }
  // One enemy alone cannot turn the player round, since its push is at most 0.7 against 1 for the
  // way home. Straight ahead at closeness 0.8 it leaves 1 - 0.56 = 0.44 towards home.
  const Vec2 heading = Normalized(Normalized(myBase->Position() - Position()) + away * ESCAPE_SWERVE);
  const Vec2 refuge = Position() + heading * ESCAPE_DISTANCE;
  SetDestination(IsValidNavMeshPosition(refuge) ? refuge : myBase->Position());
}

// The route was set on entry, so this only waits for the time to run out. If enemies are still
// near, a later decision can start a new escape with a fresh route.
void AIPlayerController::HandleEscapingState() {
  if (Time::Now() < escapeStartTime + ESCAPE_DURATION) return;
  ChangeAIState(isCarrying ? AIState::ReturnToBase : AIState::Idle);
}

void AIPlayerController::SortStealTargetsByPriority() {
  // A null base sorts as FAR_AWAY and cannot break the distance key.
  std::ranges::stable_sort(stealTargets, {},
                           [&](const Ref<PlayerBase>& base) { return base ? DistanceTo(*base) : FAR_AWAY; });
}

double AIPlayerController::CalculatePlayerTargetScore(const BasePlayerController& character) const {
  // A character 20 away carrying a creature worth 500 scores 1000 + 500 - 100 = 1400.
  return 1000 + SellPriceOf(character.CarriedMogwick()) - 5.0 * DistanceTo(character);
}

}  // namespace Kettlemoor::GamePlay

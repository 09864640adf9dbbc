/*
 * Keeps the player's picture of its surroundings. DetectNearbyObjects scans now and then into
 * detectedObjects, and GetNearbyEnemyPlayers filters that list into enemyPlayers whenever it is
 * asked. The distance queries read enemyPlayers as it was last filled, so callers refresh it
 * first. MogwicksOf and BelongsTo settle which creatures count as a base's property.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"

namespace Kettlemoor::GamePlay {

void AIPlayerController::DetectNearbyObjects() {
  detectedObjects.clear();
  auto colliders = Physics::OverlapCircle(Position(), detectionRange * (isEnraged ? ENRAGED_DETECTION_MULTIPLIER : 1));
  // Cuts off whatever exceeds the limit in the order of the query, without regard to distance.
  colliders.resize(std::min<size_t>(colliders.size(), GameConstants::Performance::MAX_DETECTION_BUFFER));
  for (const Ref<Collider>& collider : colliders) {
    // Stores the collider's own object, not the parent that made it detectable. Readers that need
    // the parent must look upwards themselves, as GetEnemyBases does.
    if (collider->GetObject() != GetObject() && IsDetectableObject(*collider))
      detectedObjects.push_back(collider->GetObject());
  }
}

bool AIPlayerController::IsDetectableObject(const Collider& collider) {
  return collider.GetInParent<PlayerBase>() || collider.GetInParent<Mogwick>() ||
         collider.GetInParent<BasePlayerController>() || collider.GetInParent<MogwickSpawner>();
}

void AIPlayerController::CleanupDestroyedObjects() {
  std::erase_if(detectedObjects, [](const Ref<SceneObject>& object) { return !object; });
}

// The result refers to a member that the next call clears, so a loop over it must not ask again
// before it ends.
const std::vector<AIPlayerController::Character>& AIPlayerController::GetNearbyEnemyPlayers() {
  enemyPlayers.clear();
  CleanupDestroyedObjects();
  for (const Ref<SceneObject>& object : detectedObjects) {
    const Character character = object->Get<BasePlayerController>();
    if (character && character->playerId != playerId) enemyPlayers.push_back(character);
  }
  return enemyPlayers;
}

AIPlayerController::Character AIPlayerController::GetNearestEnemy(float within) const {
  return NearestEnemyTo(Position(), within);
}

AIPlayerController::Character AIPlayerController::NearestEnemyTo(Vec2 point, float within) const {
  Character nearest;
  for (const Character& enemy : enemyPlayers) {
    const float distance = Distance(enemy->Position(), point);
    // The limit shrinks with each hit. Starting at 10, enemies at 7, 9 and 4 are taken, skipped
    // and taken, which leaves the one at 4.
    if (distance >= within) continue;
    nearest = enemy;
    within = distance;
  }
  return nearest;
}

// Gives the first match in order of detection, not the nearest. That is enough to learn whether
// anyone is there.
AIPlayerController::Character AIPlayerController::FirstEnemyNear(Vec2 point, float within) const {
  const auto isNear = [&](const Character& enemy) { return Distance(enemy->Position(), point) < within; };
  const auto found = std::ranges::find_if(enemyPlayers, isNear);
  return found == enemyPlayers.end() ? nullptr : *found;
}

float AIPlayerController::DistanceTo(const Component& other) const { return Distance(Position(), other.Position()); }

// A base also lists creatures that have since been stolen or destroyed.
AIPlayerController::Creatures AIPlayerController::MogwicksOf(const PlayerBase& base) {
  Creatures creatures = base.GetAllMogwicks();
  // Works on a copy, so the base's own list keeps its stale entries.
  std::erase_if(creatures, [&](const Ref<MogwickEntity>& creature) { return !BelongsTo(creature, base); });
  return creatures;
}

bool AIPlayerController::BelongsTo(const Ref<MogwickEntity>& creature, const PlayerBase& base) {
  // The creature's own ownerBase decides, whatever list it still appears in.
  return creature && creature->ownerBase == &base && !creature->GetObject()->IsDoomed();
}

}  // namespace Kettlemoor::GamePlay

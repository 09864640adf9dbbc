/*
 * Follows the characters inside a trigger zone and sends intruders back while the base is locked.
 * Each update stores the position of those who are not blocked and stops storing once they are, so
 * the map keeps the place from just before the lock. OnLockStateChanged puts them back there at
 * once, and PullBack keeps drawing them towards it while they stay in the zone.
 */
#include "game/gameplay/base/TriggerBasedDoorController.h"

#include "engine/core/Time.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Triggers.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float PULL_RATE = 5;

}  // namespace

void TriggerBasedDoorController::OnCreate() { MakeColliderTrigger(*this); }

void TriggerBasedDoorController::OnStart() {
  if (ownerBase) ownerBase->OnLockStateChanged.Add(this, &TriggerBasedDoorController::OnLockStateChanged);
}

bool TriggerBasedDoorController::IsBlocked(Ref<BasePlayerController> character) const {
  return ownerBase && ownerBase->isLocked && !ownerBase->IsOwnedBy(character);
}

void TriggerBasedDoorController::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BasePlayerController> character = CharacterOf(other);
  if (!character) return;
  playersInZone.insert(character);
  // A character who enters while blocked gets no stored position, and PullBack then leaves it
  // where it is.
  if (!IsBlocked(character)) lastValidPositions[character] = character->Position();
}

void TriggerBasedDoorController::OnTriggerExit(Ref<Collider> other) {
  const Ref<BasePlayerController> character = CharacterOf(other);
  playersInZone.erase(character);
  lastValidPositions.erase(character);
}

void TriggerBasedDoorController::OnUpdate() {
  // A room change destroys the characters where they stand.
  std::erase_if(playersInZone, [](const auto& character) { return !character; });
  std::erase_if(lastValidPositions, [](const auto& entry) { return !entry.first; });

  for (const Ref<BasePlayerController>& character : playersInZone) {
    if (IsBlocked(character)) {
      PullBack(character);
    } else {
      lastValidPositions[character] = character->Position();
    }
  }
}

void TriggerBasedDoorController::PullBack(Ref<BasePlayerController> character) {
  const auto remembered = lastValidPositions.find(character);
  if (remembered == lastValidPositions.end()) return;
  const Vec2 position = character->Position();
  // With baseSpeed 4 and a frame of 0.02 seconds, the target lies 0.08 away, and the blend of 0.1
  // moves the character 0.008.
  const Vec2 target = position + Normalized(remembered->second - position) * Time::Delta() * character->baseSpeed;
  character->GetObject()->SetPosition(Lerp(position, target, PULL_RATE * Time::Delta()));
}

// The argument is not needed: PlayerBase sets isLocked before it raises the event, so IsBlocked is
// up to date and unlocking moves nobody.
void TriggerBasedDoorController::OnLockStateChanged(bool /*locked*/) {
  for (const auto& [character, position] : lastValidPositions) {
    if (character && IsBlocked(character)) character->GetObject()->SetPosition(position);
  }
}

}  // namespace Kettlemoor::GamePlay

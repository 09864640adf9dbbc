#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Engine {
class CircleCollider;
}

namespace Kettlemoor::GamePlay {

class BasePlayerController;

// A trap on the ground that holds and stuns the first character, other than its owner, to step in.
class TrapController : public Component {
 public:
  void Initialize(float duration, int ownerId);
  void ActivateTrap(Ref<BasePlayerController> victim);
  bool IsActivated() const { return isActivated; }

  float trapDuration = 5;
  float lifetime = 30;
  Ref<SceneObject> trapVisual;  // With an `ESpine`.
  Ref<SceneObject> trapEffect;  // Shown when it closes.
  int indexAnimClose = 0;
  int indexAnimOpen = 1;
  int indexAnimSpawn = 2;

 protected:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine SpawnTrap();
  // The hold belongs to the victim, so that it ends properly even when the trap's lifetime runs out first.
  static Routine TrapPlayer(Ref<BasePlayerController> victim, Ref<SceneObject> trap, float duration);
  static void ApplyTrapEffectToPlayer(BasePlayerController& victim, bool enable, float duration);

  int ownerPlayerId = 0;
  bool isActivated = false;
  Ref<CircleCollider> trapCollider;
};

}  // namespace Kettlemoor::GamePlay

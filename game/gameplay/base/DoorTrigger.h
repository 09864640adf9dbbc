#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class BasePlayerController;
class MogwickEntity;
class PlayerBase;

// A base's entrance. The owner who comes in with a stolen creature deposits it here, which ends the steal.
class DoorTrigger : public Component {
 public:
  Ref<PlayerBase> GetOwnerBase() const { return ownerBase; }
  void SetOwnerBase(Ref<PlayerBase> base) { ownerBase = std::move(base); }
  bool IsSetupValid() const { return ownerBase && triggerCollider; }

  Ref<PlayerBase> ownerBase;
  bool autoDetectOwnerBase = true;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool Deposit(Ref<BasePlayerController> character, Ref<MogwickEntity> creature);
  void Celebrate(Ref<BasePlayerController> character, Ref<MogwickEntity> creature);

  Ref<Collider> triggerCollider;
};

}  // namespace Kettlemoor::GamePlay

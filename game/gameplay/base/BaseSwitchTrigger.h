#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class PlayerBase;

// The switch that the owner steps on to lock the base.
class BaseSwitchTrigger : public Component {
 public:
  Ref<PlayerBase> playerBase;
  bool isOwnerOnly = true;

 protected:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <map>
#include <set>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class BasePlayerController;
class PlayerBase;

// The zone inside a base. While the base is locked, it draws intruders back to where they stood when it locked.
class TriggerBasedDoorController : public Component {
 public:
  Ref<PlayerBase> ownerBase;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

 private:
  bool IsBlocked(Ref<BasePlayerController> character) const;
  void PullBack(Ref<BasePlayerController> character);
  void OnLockStateChanged(bool locked);

  std::set<Ref<BasePlayerController>> playersInZone;
  std::map<Ref<BasePlayerController>, Vec2> lastValidPositions;
};

}  // namespace Kettlemoor::GamePlay

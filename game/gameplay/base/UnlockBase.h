#pragma once

#include "engine/scene/SceneObject.h"
#include "game/gameplay/mogwick/IInteractable.h"

namespace Kettlemoor {

namespace GamePlay {
class PlayerBase;
}

// The point outside a base at which the local player watches an ad to open it.
class UnlockBase : public Component, public IInteractable {
 public:
  Ref<PlayerBase> GetPlayerBase() const { return _playerBase; }
  void SetPlayerBase(Ref<PlayerBase> base) { _playerBase = std::move(base); }
  bool IsLocked() const;

  bool CanInteract(Ref<BasePlayerController> character) override;
  void Interact(Ref<BasePlayerController> character) override;

 private:
  void UnlockBaseAction();
  void OnAdFinished(bool rewarded);

  Ref<PlayerBase> _playerBase;
};

}  // namespace Kettlemoor

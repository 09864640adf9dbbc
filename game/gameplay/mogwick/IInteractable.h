#pragma once

#include "engine/core/Ref.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class BasePlayerController;

// What a character can use with its interact button. It needs a collider on the layer `LAYER` to be noticed.
class IInteractable {
 public:
  static constexpr const char* LAYER = "Interactable";

  virtual ~IInteractable() = default;

  virtual bool CanInteract(Ref<BasePlayerController> character) = 0;
  virtual void OnPlayerEnter(Ref<BasePlayerController> /*character*/) {}
  virtual void OnPlayerExit(Ref<BasePlayerController> /*character*/) {}
  virtual void Interact(Ref<BasePlayerController> character) = 0;
};

}  // namespace Kettlemoor::GamePlay

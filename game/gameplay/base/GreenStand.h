/*
 * Ties the money of one slot to the owner of one base, with events for whoever wants to react.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

class BasePlayerController;
class PlayerBase;
class Slot;

// A slot's collect pad: the owner takes the slot's money by stepping onto it.
class GreenStand : public Component {
 public:
  void CollectMoney(Ref<BasePlayerController> character);
  int GetCollectableMoney() const;
  bool HasMoneyToCollect() const { return GetCollectableMoney() > 0; }

  void SetOwnerBase(Ref<PlayerBase> base) { ownerBase = std::move(base); }
  void SetOwnerSlot(Ref<Slot> slot) { ownerSlot = std::move(slot); }
  Ref<Slot> GetOwnerSlot() const { return ownerSlot; }

  bool autoCollectOnEnter = true;
  bool showCollectionEffect = true;
  // Left null, this and `ownerSlot` are looked up among the parents in `OnStart`.
  Ref<PlayerBase> ownerBase;
  Ref<Slot> ownerSlot;

  // Raised last, with the amount paid.
  Event<int> OnMoneyCollected;
  // Raised for any character, not just the owner.
  Event<Ref<BasePlayerController>> OnPlayerEnter, OnPlayerExit;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
};

}  // namespace Kettlemoor::GamePlay

#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/navigation/NavAgent.h"
#include "game/gameplay/data/MogwickData.h"
#include "game/gameplay/mogwick/IInteractable.h"
#include "game/gameplay/utils/Awaitable.h"
#include "sdk/pooling/PoolBase.h"

namespace Kettlemoor::GamePlay {

class ESpine;
class MogwickEntity;
class Outline;
class PlayerBase;
class Slot;

// A creature as characters deal with it: bought when it has no owner, sold by its owner and stolen by anyone else.
// The creatures in play are all `MogwickEntity`.
class Mogwick : public PoolBase, public IInteractable {
 public:
  const MogwickData::Data& Data() const { return data; }
  virtual MogwickData::Data GetCurrentMogwickData() const { return data; }
  Ref<PlayerBase> OwnerBase() const { return ownerBase; }
  bool IsBeingCarried() const { return isBeingCarried; }
  bool IsMovingToBase() const { return isMovingToBase; }

  virtual void Initialize(const MogwickData::Data& record);
  virtual void SetOwner(Ref<PlayerBase> base) { ownerBase = std::move(base); }

  // Trade.
  bool CanInteract(Ref<BasePlayerController> character) override;
  void Interact(Ref<BasePlayerController> character) override;
  virtual void BuyMogwick(Ref<BasePlayerController> character);
  virtual void SellMogwick(Ref<BasePlayerController> character) { CompleteSale(character); }
  virtual void CompleteSale(Ref<BasePlayerController> character);
  virtual void StealMogwick(Ref<BasePlayerController> thief);
  virtual void UnlockMogwickInCollection(int id);
  void FinalizeStealSuccess();  // Empties the slot it was stolen from for good.
  void ReturnFromCarrier();     // Makes a thief who carries it drop it back into its slot.

  // Walking.
  virtual Awaitable MoveToPosition(Vec2 position);
  virtual void MoveToPlayerBase(Ref<PlayerBase> base);
  virtual void StopMovement();
  virtual void StopMoneyGeneration() {}  // Its slot counts the income, so the creature has nothing to stop.

  // Looks.
  virtual void PlayAnimation(const std::string& name, bool loop = true, float timeScale = 1);
  virtual void SetAnimationTimeScale(float scale);
  virtual void StopAnimation();
  virtual void SetSkin(const std::string& name);
  void UpdateSkinMogwick(MogwickType type);
  void ShowOutline(bool show);
  void ShowOutlineColor(bool visible, Color color);

  void OnReturnPool(bool setToPoolTransform) override;

  MogwickData::Data data;
  Ref<Outline> outline;
  Ref<ESpine> eSpine;
  Ref<PlayerBase> ownerBase;  // None on the carpet and while carried.
  bool isBeingCarried = false;
  bool isMovingToBase = false;
  Ref<NavAgent> navMeshAgent;
  Ref<Slot> targetSlot;
  // Where it was stolen from; kept until a thief brings it home.
  Ref<Slot> originalSlot;
  Ref<PlayerBase> originalOwner;

 protected:
  virtual void InitializeComponents();
  void OnStart() override { InitializeComponents(); }
  void OnDestroy() override { StopMovement(); }

 private:
  Ref<MogwickEntity> AsEntity();
  void HighlightFor(Ref<BasePlayerController> character);
  void LeaveOwner();
  void AlertVictim(Ref<BasePlayerController> thief);
  Routine WatchWalk(Awaitable walk);
  void HaltAgent();
  void ArriveAt(Ref<PlayerBase> base);

  RoutineHandle movementRoutine;
};

}  // namespace Kettlemoor::GamePlay

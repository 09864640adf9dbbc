/*
 * Moves a creature about and passes requests for animation, skin and outline to its components,
 * skipping those it lacks. A walk to a base reserves a slot, starts the agent and lets WatchWalk
 * check the agent frame by frame. When the watch ends it completes the Awaitable, and ArriveAt
 * then tries to add the creature to the base. One RoutineHandle holds the current watch, so a new
 * walk replaces the old one.
 */
#include "game/gameplay/mogwick/Mogwick.h"

#include "engine/platform/Log.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/animation/Outline.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/utils/Extensions.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

}  // namespace

void Mogwick::InitializeComponents() {
  // Components that were assigned beforehand are kept; just the empty references are looked up.
  if (!eSpine) eSpine = Get<ESpine>();
  if (!navMeshAgent) navMeshAgent = Get<NavAgent>();
  if (!outline) outline = Get<Outline>();
}

void Mogwick::Initialize(const MogwickData::Data& record) {
  data = record;
  UpdateSkinMogwick(data.type);
}

void Mogwick::OnReturnPool(bool setToPoolTransform) {
  StopMovement();
  ownerBase = nullptr;
  PoolBase::OnReturnPool(setToPoolTransform);
}

Ref<MogwickEntity> Mogwick::AsEntity() { return dynamic_cast<MogwickEntity*>(this); }

Awaitable Mogwick::MoveToPosition(Vec2 position) {
  if (!navMeshAgent) {
    Log::Warning("NavMeshAgent or GameObject is missing on {}, cannot move", Name());
    return Awaitable::CompletedTask();
  }
  // The watch of an earlier walk ends here without reaching SetCompleted.
  movementRoutine.Stop();
  navMeshAgent->SetStopped(false);
  navMeshAgent->SetDestination(position);
  const Awaitable walk;
  movementRoutine = RunRoutine(WatchWalk(walk));
  return walk;
}

Routine Mogwick::WatchWalk(Awaitable walk) {
  walk.SetStarted();
  // The path check keeps the watch going before a route is known. The loop also ends when the
  // agent is gone or disabled, so a completed walk does not prove that the creature arrived.
  while (navMeshAgent && navMeshAgent->IsEnabled() &&
         (navMeshAgent->IsPathPending() || navMeshAgent->RemainingDistance() > ARRIVAL_DISTANCE)) {
    walk.InvokeUpdate();
    const float previousX = Position().x;
    co_await NextFrame{};
    // Facing follows the actual step: from x = 3 to 2.9 it flips, and with x unchanged it keeps
    // its facing.
    if (eSpine && Position().x != previousX) eSpine->FlipX(Position().x < previousX);
  }
  HaltAgent();
  // Cleared before completion is announced, so that a walk started by the listener does not have
  // its handle wiped.
  movementRoutine = {};
  walk.SetCompleted();
}

void Mogwick::StopMovement() {
  movementRoutine.Stop();
  HaltAgent();
}

void Mogwick::HaltAgent() {
  if (!navMeshAgent || !navMeshAgent->IsActiveAndEnabled() || !navMeshAgent->IsOnSurface()) return;
  navMeshAgent->SetStopped(true);
  navMeshAgent->ResetPath();
}

void Mogwick::MoveToPlayerBase(Ref<PlayerBase> base) {
  SetOwner(base);
  const Ref<Slot> slot = base->GetEmptySlot();
  if (!slot) return;
  // The slot is taken at departure, not on arrival, so that the next creature to ask for an empty
  // slot gets another one.
  slot->SetIsEmpty(false);
  targetSlot = slot;
  isMovingToBase = true;
  MoveToPosition(slot->Position()).OnComplete({this, [this, base] { ArriveAt(base); }});
}

void Mogwick::ArriveAt(Ref<PlayerBase> base) {
  const Ref<MogwickEntity> entity = AsEntity();
  const bool placed = base && entity && base->AddMogwick(entity);
  isMovingToBase = false;
  // A creature that could not be placed loses its owner. As it no longer counts as moving either,
  // it can be bought again.
  if (!placed) return SetOwner(nullptr);
  entity->EnterBase();
  entity->ClearOriginalData();
}

void Mogwick::PlayAnimation(const std::string& name, bool loop, float timeScale) {
  if (eSpine) eSpine->PlayAnimation(name, loop, timeScale);
}

void Mogwick::SetAnimationTimeScale(float scale) {
  if (eSpine) eSpine->SetTimeScale(scale);
}

void Mogwick::StopAnimation() {
  if (eSpine) eSpine->StopAnimation();
}

void Mogwick::SetSkin(const std::string& name) {
  if (eSpine) eSpine->SetSkin(name);
}

void Mogwick::UpdateSkinMogwick(MogwickType type) {
  if (!eSpine) return;
  eSpine->RemoveAllSkins();
  eSpine->SetSkin(Extensions::GetMogwickTypeSkin(type));
}

void Mogwick::ShowOutline(bool show) {
  if (outline) outline->SetOutline(show);
}

void Mogwick::ShowOutlineColor(bool visible, Color color) {
  if (outline) outline->SetOutlineColor(visible, color);
}

}  // namespace Kettlemoor::GamePlay

/*
 * Moves a creature through its four states and keeps its animation, nav agent, carrying flags and
 * labels in step with them. State changes go through SetState, which ignores a repeated state and
 * otherwise updates all of these at once. Drawing depends on eSpine, so most methods tolerate its
 * absence and the setup methods try to fetch it. On return to the pool, ResetEntity wipes the
 * record and owners, and ChangeMogwick later fills the same object with another record.
 */
#include "game/gameplay/mogwick/MogwickEntity.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor::GamePlay {

void MogwickEntity::InitializeComponents() {
  Mogwick::InitializeComponents();
  if (!eSpine) Log::Error("ESpine component not found on {}! Please add an ESpine component.", Name());
}

// Fetches eSpine anew as well as testing it, so a call can repair a missing reference. A component
// whose skeleton offers no animations still counts as not set up.
bool MogwickEntity::IsProperlySetup() {
  eSpine = Get<ESpine>();
  return eSpine && !GetAvailableAnimations().empty();
}

void MogwickEntity::AutoSetupComponents() {
  if (!eSpine) InitializeComponents();
}

void MogwickEntity::OnEnable() {
  // One frame passes first, and the state is read after the wait, so a SetState made in between
  // decides which animation plays.
  if (eSpine) RunRoutine(PlayStateAnimationAfter(1));
}

void MogwickEntity::OnStart() {
  Mogwick::OnStart();
  // A reward or a carried creature keeps the state it was given before the start. For a fresh
  // carpet creature SetState returns early, because that is already the initial state, and the
  // delayed routine below starts its animation.
  if (currentState != MogwickEntityState::Reward && !isBeingCarried) {
    SetState(isSpawnedDirectlyInBase ? MogwickEntityState::InBase : MogwickEntityState::MovingOnCarpet);
  }
  Self().SetName("MogwickEntity_" + data.mogwickName);
  UpdateLabels();
  Self().SetLayer(Layers::Named(LAYER));
  RunRoutine(PlayStateAnimationAfter(2));
}

void MogwickEntity::OnPool() {
  Mogwick::OnPool();
  ResetEntity();
}

// The order matters: SetState may start the moving animation, StopAllRoutines then cancels any
// delayed PlayStateAnimation, and the idle animation comes last so that nothing replaces it. The
// outline is hidden here too because SetState skips that for a creature already in the carpet
// state.
void MogwickEntity::ResetEntity() {
  SetState(MogwickEntityState::MovingOnCarpet);
  data = {};
  ownerBase = originalOwner = nullptr;
  targetSlot = originalSlot = nullptr;
  isBeingCarried = isMovingToBase = false;
  SetSkin(GameConstants::Skins::NORMAL);
  FlipX(false);
  ShowOutline(false);
  StopAllRoutines();
  PlayIdleAnimation();
}

void MogwickEntity::ChangeMogwick(const MogwickData::Data& record) {
  if (!eSpine) eSpine = Get<ESpine>();
  // A record without a skeleton asset leaves the present skeleton in place, but its data and
  // labels are still taken over below.
  if (eSpine && record.skeletonDataAsset) {
    eSpine->SetSkeletonDataAsset(record.skeletonDataAsset);
    eSpine->StopAnimation();
    PlayIdleAnimation();
  }
  Initialize(record);
  UpdateLabels();
}

void MogwickEntity::SetState(MogwickEntityState state) {
  if (state == currentState) return;
  currentState = state;
  // The agent runs in the carpet state alone; entering a base, a steal or a reward switches it
  // off.
  if (navMeshAgent) navMeshAgent->SetEnabled(state == MogwickEntityState::MovingOnCarpet);
  if (state == MogwickEntityState::InBase) isBeingCarried = isMovingToBase = false;
  PlayStateAnimation();
  ShowOutline(false);
  PlaceLabels();
}

void MogwickEntity::StopBeingStolen() {
  // Cleared here as well as in SetState, which returns before touching the flags if the creature
  // is already InBase.
  isBeingCarried = isMovingToBase = false;
  EnterBase();
}

// Leaves originalSlot and originalOwner set, unlike ClearOriginalData, so the creature can still
// be traced to its old place.
void MogwickEntity::ResetCarryingFlags() {
  isBeingCarried = isMovingToBase = false;
  Log::Info("🔄 Reset carrying flags but kept original data for reuse");
}

void MogwickEntity::ClearOriginalData() {
  if (!originalSlot && !originalOwner)
    return Log::Info("🤔 ClearOriginalData called but original data was already null");
  Log::Info("🧹 Clearing original data and finalizing slot state: Slot {} of {}",
            originalSlot ? originalSlot->Name() : "", originalOwner ? originalOwner->ownerName : "");

  FinalizeStealSuccess();  // Removes the saved entries too.
  // Skipped when the original owner is also the present one, or the creature would vanish from the
  // list of the base that still holds it.
  if (originalOwner && originalOwner != ownerBase) std::erase(originalOwner->mogwicks, Ref<MogwickEntity>(this));
  if (originalOwner && originalSlot && GameController::Instance()->IsLocalPlayer(originalOwner->ownerId)) {
    Log::Info("🧹 Cleared GameData for slot {} (OwnedMogwickIds & MogwickMoneyGenerated)", originalSlot->id);
  }
  // Both references are cleared last, since the steps above still read them.
  originalSlot = nullptr;
  originalOwner = nullptr;
}

Awaitable MogwickEntity::MoveToPosition(Vec2 position) {
  // Coming from another state, this switches the nav agent back on before the base class begins
  // the walk.
  StartMovingOnCarpet();
  return Mogwick::MoveToPosition(position);
}

void MogwickEntity::PlayStateAnimation() {
  switch (currentState) {
    case MogwickEntityState::MovingOnCarpet:
      return PlayMovingAnimation();
    case MogwickEntityState::BeingStolen:
      return PlayStealAnimation();
    case MogwickEntityState::InBase:
    case MogwickEntityState::Reward:
      return PlayIdleAnimation();
  }
}

Routine MogwickEntity::PlayStateAnimationAfter(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  PlayStateAnimation();
}

void MogwickEntity::PlayMovingAnimation() {
  if (!eSpine) return Log::Warning("_eSpine is null when trying to play moving animation on {}", Name());
  PlayAnimationByIndex(movingAnimationindex, true);
}

void MogwickEntity::PlayAnimationByIndex(int index, bool loop) {
  if (!eSpine) return;
  eSpine->PlayAnimation(index, loop);
  // Set after each start, so that animationSpeed also applies to the new animation.
  eSpine->SetTimeScale(animationSpeed);
}

// Uses the caller's timeScale, not animationSpeed, unlike PlayAnimationByIndex.
void MogwickEntity::PlayAnimation(const std::string& name, bool loop, float timeScale) {
  if (!eSpine) return Log::Warning("ESpine component not found on {}! Cannot play animation: {}", Name(), name);
  Mogwick::PlayAnimation(name, loop, timeScale);
}

void MogwickEntity::SetAnimationSpeed(float speed) {
  animationSpeed = speed;
  SetAnimationTimeScale(speed);
}

void MogwickEntity::FlipX(bool flip) {
  if (eSpine) eSpine->FlipX(flip);
}

void MogwickEntity::SetColor(Color color) {
  if (eSpine) eSpine->SetColor(color);
}

// Without an eSpine the list is empty, which makes HasAnimation and IsValidAnimationIndex answer
// false.
std::vector<std::string> MogwickEntity::GetAvailableAnimations() const {
  std::vector<std::string> names;
  if (!eSpine) return names;
  for (const auto& animation : eSpine->allAnimationItems) names.push_back(animation.name);
  return names;
}

bool MogwickEntity::HasAnimation(const std::string& name) const {
  return std::ranges::count(GetAvailableAnimations(), name) > 0;
}

bool MogwickEntity::IsValidAnimationIndex(int index) const {
  // With three animations, 0 to 2 are valid. The signed std::ssize keeps the comparison with an
  // int free of unsigned conversion.
  return index >= 0 && index < std::ssize(GetAvailableAnimations());
}

// The -1 for a missing component is an index that IsValidAnimationIndex rejects.
int MogwickEntity::GetCurrentAnimationIndex() const { return eSpine ? eSpine->GetCurrentAnimationID() : -1; }

}  // namespace Kettlemoor::GamePlay

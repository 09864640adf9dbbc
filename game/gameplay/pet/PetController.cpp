/*
 * Makes a pet follow a character and shows a matching animation. Each update first advances the
 * idle mood, then, if following is allowed, CheckFollow steers the nav agent and derives the state
 * from its real movement. ChangeState and CheckStateNormal turn the state, the mood and the scare
 * flag into an animation. eSpine must be assigned before the start, since the animation calls use
 * it unchecked.
 */
#include "game/gameplay/pet/PetController.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/data/GameConfig.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float NEAREST_SIDE_STEP = 0.5f;
constexpr float FARTHEST_SIDE_STEP = 2;
constexpr float FOLLOW_DISTANCE = 2;
constexpr float STANDSTILL = 0.1f;
constexpr float SHORTEST_MOOD = 3;
constexpr float LONGEST_MOOD = 5;

constexpr float PET_SPEED = 5.5f;
constexpr float PET_RADIUS = 0.25f;

}  // namespace

void PetController::OnStart() {
  // An agent assigned beforehand, as MakePet does, is kept.
  if (!navMeshAgent) navMeshAgent = Get<NavAgent>();
  if (navMeshAgent) {
    navMeshAgent->speed = MoveSpeed;
    navMeshAgent->stoppingDistance = 1;
    navMeshAgent->acceleration = 20;
    navMeshAgent->angularSpeed = 10;
  }
  // CurrentState begins as None, so this counts as a change and plays the first animation.
  ChangeState(GamePlay::PetState::Idle);
}

void PetController::OnUpdate() {
  CheckStateUpdate();
  if (CanFollow && CharacterFollow) CheckFollow();
}

void PetController::OnReturnPool(bool setToPoolTransform) {
  // Drops the path before pooling, so that a reused pet doesn't set off for an old target.
  StopMovement();
  PoolBase::OnReturnPool(setToPoolTransform);
}

void PetController::SetSkin(int id) {
  IDPet = id;
  const PetDatas::PetData* pet = GameConfig::I()->petDatas.GetPetDataById(id);
  // An unknown id is still stored in IDPet, but the skeleton and animation stay as they were.
  if (!pet) return Log::Error("PetController: Cannot find PetData with ID {}!", id);
  eSpine->SetSkeletonDataAsset(pet->mainSkeletonDataAsset);
  Log::Info("PetController: Successfully set skin to ID {} with skeleton '{}'", id, pet->mainSkeletonDataAsset.Name());
  // The new skeleton needs its animation started again, although the state hasn't changed.
  CheckStateNormal();
}

void PetController::SetCanFollow(bool canFollow) {
  CanFollow = canFollow;
  if (!canFollow) StopMovement();
}

void PetController::SetScare(bool scared) {
  _isScare = scared;
  if (scared) StopMovement();
  // Forces a replay, because the scare flag changes the animation even if the pet is already Idle.
  // While scared, CheckFollow leaves the state alone, so the pet stays in this one.
  ChangeState(GamePlay::PetState::Idle, true);
}

void PetController::ChangeState(GamePlay::PetState state, bool isReset) {
  // The exchange stores the new state and compares the old one in a single step; a repeated state
  // restarts its animation only with isReset.
  if (std::exchange(CurrentState, state) != state || isReset) CheckStateNormal();
}

void PetController::CheckStateNormal() {
  if (CurrentState == GamePlay::PetState::Follow) eSpine->PlayAnimation(_isSmile ? PetState::RunSmile : PetState::Run);
  if (CurrentState != GamePlay::PetState::Idle) return;
  // Scare outranks the smile.
  eSpine->PlayAnimation(_isScare ? PetState::Scare : _isSmile ? PetState::IdleSmile : PetState::Idle);
}

void PetController::CheckStateUpdate() {
  if (CurrentState == GamePlay::PetState::Idle && !_isScare) UpdateIdle();
}

void PetController::UpdateIdle() {
  // Time counts only while the pet is idle and not scared. After each wait of 3 to 5 seconds the
  // mood is drawn again with even odds, and a run that follows keeps it.
  if ((_currentTimeToSmile += Time::Delta()) < _timeToSmile) return;
  _currentTimeToSmile = 0;
  _timeToSmile = Random::Range(SHORTEST_MOOD, LONGEST_MOOD);
  _isSmile = Random::Value() >= 0.5f;
  CheckStateNormal();
}

void PetController::CheckFollow() {
  if (!navMeshAgent) return Log::Warning("PetController: NavMeshAgent is not assigned!");
  // A run keeps its place beside the character and goes all the way there, or the pet would stutter along.
  const bool underWay = navMeshAgent->HasPath();
  if (!underWay) sideStep_ = Random::Range(NEAREST_SIDE_STEP, FARTHEST_SIDE_STEP);
  Vec2 target = CharacterFollow->Position();
  // Aims for the pet's own side of the character, so it needn't cross over. With the character at
  // x 10 and a side step of 1.5, a pet at 6 heads for 8.5 and one at 14 for 11.5.
  target.x += target.x > Position().x ? -sideStep_ : sideStep_;

  // Starting takes a gap of at least 2, but a run under way continues below that, so the pet
  // doesn't start and stop at the limit.
  if (underWay || Distance(Position(), target) >= FOLLOW_DISTANCE) {
    MoveTo(target);
    // Copied again so that a changed MoveSpeed takes effect during a run.
    navMeshAgent->speed = MoveSpeed;
  }
  const bool running = IsMoving();
  // A purely vertical movement keeps the last facing.
  if (running && navMeshAgent->Velocity().x != 0) eSpine->FlipX(navMeshAgent->Velocity().x < 0);
  if (!_isScare) ChangeState(running ? GamePlay::PetState::Follow : GamePlay::PetState::Idle);
}

void PetController::MoveTo(Vec2 position) {
  if (navMeshAgent && navMeshAgent->IsActiveAndEnabled()) navMeshAgent->SetDestination(position);
}

void PetController::StopMovement() {
  if (navMeshAgent) navMeshAgent->ResetPath();
}

bool PetController::CanReachPosition(Vec2 position) const {
  return navMeshAgent && Navigation::HasCompletePath(Position(), position);
}

bool PetController::IsMoving() const {
  // A path still being computed counts as standing. Both the distance left and the speed must
  // exceed 0.1, so a pet that is blocked or has nearly arrived turns idle.
  return navMeshAgent && !navMeshAgent->IsPathPending() && navMeshAgent->RemainingDistance() > STANDSTILL &&
         Length(navMeshAgent->Velocity()) > STANDSTILL;
}

// The pet stands still until SetFollow names a target and SetCanFollow(true) allows it.
Ref<SceneObject> MakePet() {
  const auto root = SceneObject::Create("Pet");
  root->Add<SkeletonRenderer>("pets/biscuit");
  const auto pet = root->Add<PetController>();
  pet->eSpine = root->Add<ESpine>();
  pet->MoveSpeed = PET_SPEED;
  pet->navMeshAgent = root->Add<NavAgent>();
  pet->navMeshAgent->radius = PET_RADIUS;
  pet->navMeshAgent->avoidsOthers = false;
  return root;
}

}  // namespace Kettlemoor::GamePlay

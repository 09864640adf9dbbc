/*
 * Declares the pet's controller, which keeps what the pet does apart from which animation shows
 * it. Callers set the skin, the target and the permission to follow, and the updates do the rest.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "sdk/pooling/PoolBase.h"

namespace Engine {
class NavAgent;
}

namespace Kettlemoor::GamePlay {

class ESpine;

// What the pet is doing. The class has a nested enum of the same name that hides this one, so
// members must write GamePlay::PetState to mean it.
enum class PetState { None, Idle, Follow };

// The equipped pet, which trots after the player.
class PetController : public PoolBase {
 public:
  // The animations, in the order of a pet's skeleton.
  enum class PetState { Idle, IdleSad, IdleSmile, Run, RunSmile, Scare };

  void SetSkin(int id);
  void SetFollow(Ref<SceneObject> target) { CharacterFollow = std::move(target); }
  void SetCanFollow(bool canFollow);
  void SetScare(bool scared);
  // With isReset the animation restarts even if the state is the same.
  void ChangeState(GamePlay::PetState state, bool isReset = false);
  void CheckStateUpdate();

  void MoveTo(Vec2 position);
  void StopMovement();
  bool CanReachPosition(Vec2 position) const;
  bool IsMoving() const;

  void OnReturnPool(bool setToPoolTransform) override;

  int IDPet = 0;
  Ref<NavAgent> navMeshAgent;
  Ref<ESpine> eSpine;
  GamePlay::PetState CurrentState = GamePlay::PetState::None;
  // Following needs both this and a CharacterFollow.
  bool CanFollow = false;
  float MoveSpeed = 1;
  Ref<SceneObject> CharacterFollow;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateIdle();
  void CheckFollow();
  void CheckStateNormal();

  bool _isSmile = false;
  // The first wait for a mood; later ones are random.
  float _timeToSmile = 3;
  float _currentTimeToSmile = 0;
  bool _isScare = false;
  // Distance kept beside the character, drawn anew while the pet has no path and held during a
  // run.
  float sideStep_ = 0;
};

Ref<SceneObject> MakePet();  // For the pool.

}  // namespace Kettlemoor::GamePlay

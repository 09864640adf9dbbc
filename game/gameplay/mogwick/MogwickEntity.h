/*
 * Most of the short inline methods here lead into two others: the state calls into SetState and
 * the animation calls into PlayAnimationByIndex. A rule added to either of those therefore reaches
 * its wrappers as well. A spawner takes the object from the pool, gives it a record with
 * ChangeMogwick and then picks a state.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "game/gameplay/mogwick/Mogwick.h"

namespace Engine {
class ParticleEmitter;
class WorldLabel;
class WorldLabelRow;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

enum class MogwickEntityState { MovingOnCarpet, InBase, BeingStolen, Reward };
// Boost.Describe sees just the names listed here, so a new state has to be added to both lines.
BOOST_DESCRIBE_ENUM(MogwickEntityState, MovingOnCarpet, InBase, BeingStolen, Reward)

// The pooled creature object, with its state, labels and animations. It can turn into any record of the catalogue.
class MogwickEntity : public Mogwick {
 public:
  // These three are positions in a skeleton's animation list. A skeleton passed to ChangeMogwick
  // must therefore hold its steal, idle and moving animations in this order.
  static constexpr int stealAnimationIndex = 0;
  static constexpr int idleAnimationIndex = 1;
  static constexpr int movingAnimationindex = 2;

  void ChangeMogwick(const MogwickData::Data& record);
  void ResetEntity();
  // OnStart reads the flag to choose the first state, so it has to be set before the object
  // starts.
  void SetSpawnedDirectlyInBase(bool value) { isSpawnedDirectlyInBase = value; }
  bool IsProperlySetup();
  void AutoSetupComponents();

  // State.
  MogwickEntityState GetCurrentState() const { return currentState; }
  void SetState(MogwickEntityState state);
  // This and the next three calls do nothing if the creature is already in that state, so they
  // don't restart its animation.
  void EnterBase() { SetState(MogwickEntityState::InBase); }
  void StartMovingOnCarpet() { SetState(MogwickEntityState::MovingOnCarpet); }
  void StartRewardState() { SetState(MogwickEntityState::Reward); }
  void StartBeingStolen() { SetState(MogwickEntityState::BeingStolen); }
  void StopBeingStolen();
  void ResetCarryingFlags();
  void ClearOriginalData();  // Ends a steal: the victim loses the creature for good.
  Awaitable MoveToPosition(Vec2 position) override;

  // Animation.
  void PlayIdleAnimation() { PlayIdleAnimationByIndex(); }
  void PlayIdleAnimationByIndex() { PlayAnimationByIndex(idleAnimationIndex, true); }
  void PlayMovingAnimation();
  // Plays once, whereas the idle and moving animations loop.
  void PlayStealAnimation() { PlayAnimationByIndex(stealAnimationIndex, false); }
  void PlayAnimationByIndex(int index, bool loop);
  void PlayAnimation(const std::string& name, bool loop = true, float timeScale = 1) override;
  void SetAnimationSpeed(float speed);
  void FlipX(bool flip);
  void SetColor(Color color);
  std::vector<std::string> GetAvailableAnimations() const;
  bool HasAnimation(const std::string& name) const;
  bool IsValidAnimationIndex(int index) const;
  int GetCurrentAnimationIndex() const;

  void OnPool() override;

  Ref<SceneObject> labelRoot;  // Above the creature, or in a base beside it.
  Ref<WorldLabelRow> nameContainer;
  Ref<WorldLabel> typeText, nameText, rarityText, priceText, incomeText;
  Ref<SceneObject> fxBlingObj;
  Ref<ParticleEmitter> fxBling;
  // Equal to the state OnStart picks for a creature not spawned in a base, so that SetState call
  // changes nothing.
  MogwickEntityState currentState = MogwickEntityState::MovingOnCarpet;
  // Kept between animations and applied again by PlayAnimationByIndex.
  float animationSpeed = 1;
  bool isSpawnedDirectlyInBase = false;

 protected:
  void InitializeComponents() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void PlayStateAnimation();
  Routine PlayStateAnimationAfter(int frames);
  void UpdateLabels();
  void PlaceLabels();
};

}  // namespace Kettlemoor::GamePlay

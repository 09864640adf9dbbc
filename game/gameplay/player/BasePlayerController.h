#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/gameplay/data/CharacterDatas.h"
#include "game/gameplay/data/EmojiType.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/player/PlayerState.h"

namespace Engine {
class Body;
class WorldLabel;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

class ESpine;
class InteractionDetector;
class MogwickEntity;

// What the local player and the opponents share: a state machine that picks the animation, walking, attacking, being
// stunned, carrying a stolen creature, a wallet and emotes. A subclass supplies `movement` and the decisions.
class BasePlayerController : public Component {
 public:
  enum class ResultBuyMogwick { Success, Failed, NotEnoughMoney, NotEnoughSlots };

  static constexpr float EMOJI_COOLDOWN = 2;
  static constexpr float MOVEMENT_THRESHOLD = 0.01f;  // Of the squared length of `movement`.
  static constexpr float INITIAL_IDLE_DELAY = 4;
  static constexpr float MIN_IDLE_INTERVAL = 3;
  static constexpr float MAX_IDLE_INTERVAL = 5;

  // State.
  PlayerState CurrentState() const { return currentState; }
  PlayerState LastState() const { return _lastState; }
  bool IsInTransition() const { return _isInTransition; }
  bool IsStunnedOrDead() const { return currentState == PlayerState::Stunned || currentState == PlayerState::Dead; }
  virtual void ChangeState(PlayerState newState);  // Dropped when asked for from inside another change.
  PlayerState DetermineTargetState() const;

  // Moving.
  Vec2 Movement() const { return movement; }
  void SetMovement(Vec2 wanted) { movement = wanted; }
  float CalculateCurrentSpeed() const;
  Ref<Body> Rb() const { return rb; }

  // Fighting.
  virtual bool CanAttack() const;
  virtual void TryAttack();
  virtual bool IsInAttackRange(Ref<SceneObject> target) const;
  virtual void TakeDamage(Vec2 source);
  virtual void AppleFlyStun(Vec2 source, float duration);  // Knocks the character back; it then lies for `duration`.
  virtual void ApplyStun(float duration);
  virtual void ApplyShield() { hasShield = true; }
  virtual void ApplySpeedBoost(float duration);
  virtual void ApplyImmortal(float duration);
  bool HasActiveShieldBooster() const;

  // Interacting and carrying.
  virtual void TryInteract();
  virtual bool IsInInteractionRange(Ref<SceneObject> target) const;
  Ref<MogwickEntity> CarriedMogwick() const { return carriedMogwick; }
  void SetCarriedMogwick(Ref<MogwickEntity> creature) { carriedMogwick = std::move(creature); }
  virtual void PickupMogwick(Ref<MogwickEntity> creature);
  virtual void DropMogwick();  // Back into the slot that it was stolen from.
  virtual void ResultBuyMogwickAction(ResultBuyMogwick /*result*/, const std::string& /*mogwickName*/) {}

  // The wallet, which saturates.
  virtual void AddMoney(int amount);
  virtual bool SpendMoney(int amount);
  void SetMoney(int value) { money = value; }

  // Looks.
  Ref<ESpine> GetESpine() const { return eSpine; }
  virtual void ChangeCharacter(const std::string& newSkinName);
  void UpdateName();
  virtual void ShowEmoji(EmojiType type);
  virtual void HideCurrentEmoji();

  Event<int> OnMoneyChanged;
  Event<Ref<MogwickEntity>> OnMogwickPickup;
  Event<Ref<MogwickEntity>> OnMogwickDrop;
  Event<Ref<BasePlayerController>> OnPlayerAttacked;  // This character's hit landed on that one.
  Event<ResultBuyMogwick, const std::string&> onBuyMogwickResult;
  Event<PlayerState, PlayerState> OnStateChanged;  // From, to.

  Ref<WorldLabel> txtName;
  Ref<SceneObject> stunEffect;
  Ref<SceneObject> attackExplosionFX;
  std::string skinName;
  int playerId = 0;  // The owner id of its base.
  std::string playerName;
  int money = 0;

  float baseSpeed = 3;
  float currentMoveSpeed = 0;  // `baseSpeed` from the first frame on, except in a trap.
  float carrySpeedMultiplier = 0.6f;
  float speedBoostMultiplier = 2;
  bool isCarrying = false;
  bool hasShield = false;
  bool hasSpeedBoost = false;

  float interactionRange = 2;
  LayerMask interactableLayer;
  float attackRange = 1.5f;
  LayerMask attackableLayer;
  float attackCooldown = 1;       // Stands in for the length of a missing attack animation.
  float attackCooldownParam = 2;  // In lengths of the attack animation.
  float delayAttack = 0.45f;      // The share of the attack animation after which the hit lands.
  float onHitStunDuration = 1.5f;
  float lastAttackTime = 0;

  int idleAnimIndex = GameConstants::Animations::IDLE;
  int carryAnimIndex = GameConstants::Animations::CARRY;
  int idleCarryAnimIndex = GameConstants::Animations::IDLE_CARRY;
  int failAnimIndex = GameConstants::Animations::FAIL;
  std::vector<int> walkAnimIndex = ListOf(GameConstants::Animations::WALK_ANIMS);
  std::array<int, 3> attackAnimIndex = GameConstants::Animations::ATTACK_ANIMS;  // Down, up, sideways.
  std::vector<int> freeAnims = ListOf(GameConstants::Animations::FREE_ANIMS);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override { HandleMovement(); }
  void OnDestroy() override;

  // The state machine.
  virtual PlayerState GetInitialState() const { return PlayerState::Idle; }
  virtual void OnEnterState(PlayerState state);
  virtual void OnUpdateState(PlayerState state);
  virtual void OnExitState(PlayerState state);
  virtual void OnExitStuned() {}
  virtual void HandleStunState();
  virtual void HandleInput() = 0;
  virtual void HandleMovement();
  virtual void RemoveSpeedBoost() { hasSpeedBoost = false; }
  virtual void RemoveImmortal();
  bool IsMoving() const { return SqrLength(movement) > MOVEMENT_THRESHOLD; }
  void Halt();
  void CallOnceAfter(const std::string& name, float seconds, std::function<void()> call);  // Replaces a pending one.

  // The attack.
  static constexpr float QUICK_HIT_FACTOR = 0.25f;
  virtual Vec2 GetAttackDirection() const;
  float GetAttackAnimationDuration() const;
  Ref<BasePlayerController> FindAttackTarget() const;
  // In real time, and only if both characters are still there by then.
  void LandHitAfter(float delay, Ref<BasePlayerController> target, Action<> afterHit = {});

  // Looks.
  virtual void InitializeCharacter();
  virtual void SetupCharacterFromData(const CharacterDatas::Data& data);
  virtual void UpdateAnimation();
  virtual void HandleIdleAnimations();
  virtual void ResetIdleAnimations() { freeAnim_ = {}; }
  virtual int GetAnimationIndexFromState(PlayerState state);
  virtual int GetAttackAnimationIndex() const;
  virtual int GetWalkAnimationIndex();
  void PlayStateAnimation(PlayerState state, bool loop = true);
  bool CanShowEmoji() const;

  Ref<ESpine> eSpine;
  Ref<Body> rb;
  Ref<InteractionDetector> interactionDetector;  // May be absent.
  PlayerState currentState = PlayerState::None;
  Vec2 movement{0};  // Only its direction counts, and whether it passes the threshold.
  Ref<MogwickEntity> carriedMogwick;
  float stunDuration = 0;  // Of a timed stun; 0 during a knock-back.
  float stunStartTime = 0;
  float lastEmojiTime = 0;

 private:
  // An antic played a few times over while standing about.
  struct FreeAnim {
    int index = -1;  // -1 while waiting for `nextTime`.
    float nextTime = 0;
    float startTime = 0;
    int playsLeft = 0;
  };

  static std::vector<int> ListOf(const auto& indexes) { return {indexes.begin(), indexes.end()}; }

  PlayerState StateForMovement() const;
  void CheckStateTransitions();
  void HandleAttackState();
  void CheckAttackOverrun();
  void PlayIdleAnimation();
  void ShowStunEffect(bool shown);
  void RestoreAfterStun();
  void changeStateIdle() { ChangeState(PlayerState::Idle); }
  void ForgetLostMogwick();

  PlayerState _lastState = PlayerState::None;
  bool _isInTransition = false;
  float _attackStartTime = 0;
  int _currentWalkAnimIndex = -1;
  bool _wasMovingLastFrame = false;
  FreeAnim freeAnim_;
  Ref<SceneObject> currentEmoji;
  int emojiShowing_ = 0;  // Which use of the pooled bubble is this character's.
};

}  // namespace Kettlemoor::GamePlay

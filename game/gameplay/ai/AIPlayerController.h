#pragma once

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/ai/AIState.h"
#include "game/gameplay/data/AIPlayersData.h"
#include "game/gameplay/data/EmojiType.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Engine {
class NavAgent;
}

namespace Kettlemoor::GamePlay {

class MogwickEntity;
class PlayerBase;

// A computer opponent: on top of the character's own states it runs behaviours, which a personality chooses from what
// it has seen around it, and walks with a navigation agent. Each group of private operations has its own source file.
class AIPlayerController : public BasePlayerController {
 public:
  static constexpr float BASE_SEARCH_DISTANCE = 5;
  static constexpr float ESCAPE_DURATION = 3;
  static constexpr float STUCK_CHECK_DISTANCE = 0.3f;
  static constexpr float STUCK_TIME_THRESHOLD = 2;
  static constexpr float SPAWNER_WAIT_RADIUS = 2;
  static constexpr float MIN_DECISION_INTERVAL = 0.1f;
  static constexpr float MAX_DETECTION_FREQUENCY = 0.5f;  // Seconds between scans.
  static constexpr float PLAYER_BASE_BONUS = 1.5f;
  static constexpr float ANGER_THRESHOLD_ENRAGED = 90;
  static constexpr float ANGER_ATTACK_BONUS = 8;
  static constexpr float ANGER_STOLEN_BONUS = 15;
  static constexpr float ANGER_EXPENSIVE_STOLEN_MULTIPLIER = 1.5f;
  static constexpr float ANGER_CHASE_BONUS = 2;
  static constexpr float ENRAGED_SPEED_MULTIPLIER = 1;
  static constexpr float ENRAGED_DETECTION_MULTIPLIER = 1.1f;
  static constexpr float ENRAGED_MAX_DURATION = 2;
  static constexpr float ENRAGED_STALL_TIMEOUT = 1.5f;
  static constexpr float ENRAGED_PROGRESS_THRESHOLD = 0.5f;
  static constexpr float STEAL_THRESHOLD = 0.85f;
  static constexpr float UPGRADE_PROFIT_THRESHOLD = 1.1f;
  static constexpr int MAX_BASE_CAPACITY_FOR_UPGRADE = 10;
  static constexpr float EMOJI_STATE_CHANCE = 0.7f;
  static constexpr float EMOJI_SUCCESS_CHANCE = 0.8f;
  static constexpr float EMOJI_ANGER_CHANCE = 0.9f;
  static constexpr float DEFEND_BASE_THRESHOLD = 0.6f;
  static constexpr float DEFEND_BASE_PROTECTION_MULTIPLIER = 1.5f;
  static constexpr float STEALING_TIMEOUT = 5;

  // Behaviour. A change asked for during another's entry work runs at once.
  AIState CurrentAIState() const { return currentAIState; }
  void ChangeAIState(AIState newState);

  // Walking.
  void StopNavigation();
  void StartPatrolling();
  void MoveToSpawnerArea();
  static bool IsValidNavMeshPosition(Vec2 point);
  float CalculateSpeedMultiplier() const;

  // Anger.
  float AngerLevel() const { return angerLevel; }
  float AngerPercentage() const { return angerLevel / maxAngerLevel; }
  bool IsEnraged() const { return isEnraged; }
  Ref<BasePlayerController> AngerTarget() const { return angerTarget; }
  void IncreaseAnger(float amount, Ref<BasePlayerController> attacker = nullptr);
  void DecreaseAnger(float amount);
  void OnAttacked(Ref<BasePlayerController> attacker, float value = 0);
  void OnMogwickStolen(Ref<BasePlayerController> thief, float value);

  void TakeDamage(Vec2 source) override;
  void ResultBuyMogwickAction(ResultBuyMogwick result, const std::string& mogwickName) override;

  Event<AIState, AIState> OnAIStateChanged;  // The old behaviour, then the new one.

  // The personality, which a profile sets before the first frame. The four traits run from 0 to 1.
  AIPlayerType aiPlayerType = AIPlayerType::Poor_Dumb;
  float decisionInterval = 0.7f;
  float reactionTime = 0.2f;
  float detectionRange = 8;
  float aggressiveness = 0.4f;
  float greediness = 0.95f;
  float upgradePriority = 0.5f;
  float defenseParam = 0.5f;
  float maxAngerLevel = 100;
  float angerDecayRate = 2;
  float angerDecayDelay = 1.5f;
  float SHOPPING_COOLDOWN = 8;
  float STEAL_COOLDOWN = 2;

  float navMeshStoppingDistance = 0.5f;
  float pathRecalculateInterval = 1;
  float pathRecalculateIntervalStealing = 0.3f;
  float navAgentRadius = 0.6f;
  float navAgentAcceleration = 12;
  float navAgentAngularSpeed = 180;

  // What it is after. A creature to buy is forgotten as soon as it leaves the carpet.
  Ref<SceneObject> currentTarget;
  Vec2 targetPosition{0};  // The last destination that the agent was given.
  Ref<MogwickEntity> targetMogwickToBuy;
  Ref<MogwickEntity> mogwickToSell;
  bool isProcessingUpgrade = false;
  float lastStealTime = 0;
  float lastShoppingTime = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void HandleInput() override {}  // The agent does the steering.
  void HandleStunState() override;
  void OnExitStuned() override;

  virtual void OnEnterAIState(AIState state);
  virtual void OnUpdateAIState(AIState state);
  virtual void OnExitAIState(AIState state);

 private:
  using Character = Ref<BasePlayerController>;
  using Creatures = std::vector<Ref<MogwickEntity>>;

  static constexpr float NEVER = -1;  // For times.
  static constexpr float FAR_AWAY = std::numeric_limits<float>::max();
  static constexpr int EXPENSIVE_PRICE = 10000;  // A creature that sells for more is a prize.

  // The frame, and the behaviours that only walk.
  void UpdateDecision();
  void MakeDecision();
  void HandleIdleState();
  void HandleReturnToBaseState();
  void HandlePatrollingState();
  bool TryLockMyBaseViaSwitch();  // True while it is still on its way there.
  void ClearCarry(std::string_view why);

  // Navigation.
  void InitializeNavAgent();
  bool CanNavigate() const;
  bool IsStunned() const;
  void SetDestination(Vec2 point);
  void WalkTo(const Ref<Component>& target);
  void Pursue(const Ref<Component>& target);    // Also makes it the current target.
  bool ArriveAt(const Ref<Component>& target);  // Walks on, or stops within interaction range and says so.
  void SetAgentSpeed(float factor);
  void UpdateNavAgentMovement();
  void RefreshPathEvery(float interval);
  void UpdatePathToTarget();
  bool HasReachedTarget() const;
  Vec2 GetRandomPatrolPoint() const;
  void CheckIfStuck();
  void HandleStuckState();

  // Perception.
  void DetectNearbyObjects();
  static bool IsDetectableObject(const Collider& collider);
  void CleanupDestroyedObjects();
  const std::vector<Character>& GetNearbyEnemyPlayers();
  Character GetNearestEnemy(float within = FAR_AWAY) const;
  Character NearestEnemyTo(Vec2 point, float within) const;
  Character FirstEnemyNear(Vec2 point, float within) const;
  float DistanceTo(const Component& other) const;
  bool IsSomeoneElse(const Character& character) const { return character && character.Get() != this; }
  static Creatures MogwicksOf(const PlayerBase& base);
  static bool BelongsTo(const Ref<MogwickEntity>& creature, const PlayerBase& base);

  // Decisions. The tests choose targets as they go, so their order matters.
  AIState DetermineOptimalState();
  AIState HandleCarryingState();
  bool ShouldGuardBase();
  bool IsStealUnderWay() const;
  std::optional<AIState> DecidePurchase();
  bool DecideToSteal();
  AIState DecideOnPastime();
  bool ShouldCollectFreeMogwicks();
  bool ShouldCollectMoney() const;
  bool ShouldPatrol() const;
  bool Target(const Ref<Component>& target);  // False, with the current target kept, when there is none.
  bool IsGreedy() const { return greediness > STEAL_THRESHOLD; }
  bool IsAggressive() const { return aggressiveness > 0.6f; }
  bool IsDefensive() const { return defenseParam >= DEFEND_BASE_THRESHOLD; }

  // Combat and defence.
  void Attack(Character enemy);
  Character TargetedCharacter() const;
  bool ShouldDefendBase();
  bool IsBaseUnderThreat();
  bool ShouldEngageInCombat();
  bool ShouldHuntTargets();
  bool ChaseAndStrike(const Character& enemy);  // True once the enemy is within reach.
  void HandleAttackingState();
  void HandleHuntingState();
  void HandleDefendingBaseState();
  void WatchLockedBase();
  void StandGuard();
  void Intercept(const Character& enemy);

  // Stealing and escape.
  void GetEnemyBases();
  void GetStealableTargets();
  Ref<PlayerBase> FindBestStealingTarget() const;
  double CalculateStealingScore(const PlayerBase& base) const;
  int CountDefendersNearBase(const PlayerBase& base) const;
  Ref<MogwickEntity> SelectMogwickFromBase(const Ref<PlayerBase>& base) const;
  bool HasStealingOpportunity();
  bool ShouldAttemptStealing();
  bool TargetsEnemyProperty() const;
  void BeginStealing();
  void HandleStealingState();
  void CalculateOptimalEscapeRoute();
  void HandleEscapingState();
  void SortStealTargetsByPriority();
  double CalculatePlayerTargetScore(const BasePlayerController& character) const;

  // Shopping, upgrading and collecting. Sums of prices can pass the range of an int.
  static double SellPriceOf(const Ref<MogwickEntity>& creature);
  static double GetMogwickPriority(const Ref<MogwickEntity>& creature);
  void GetFreeMogwicks();
  void SortMogwicksByPriority();
  Ref<MogwickEntity> FindBestAffordableMogwick();
  static Ref<MogwickEntity> FindWorstMogwickInBase(const Creatures& creatures);
  std::pair<Ref<MogwickEntity>, Ref<MogwickEntity>> FindBestUpgradeOpportunity();  // To buy, to sell.
  bool MayShop() const;
  bool ShouldGoShopping();
  bool ShouldUpgradeMogwick();
  void ForgetLostMogwicks();
  void ResetUpgradeProcess();
  void SellMogwickFromBase(Ref<MogwickEntity> creature);
  bool TryBuyTargetMogwick();
  Ref<SceneObject> FindCollectableTarget() const;
  void HandleShoppingState();
  void HandleUpgradingMogwickState();
  void HandleCollectingState();
  void HandleCollectingMoneyState();

  // Anger and emotes.
  Character FindNearestPlayer(Vec2 position);
  void UpdateAngerSystem();
  void UpdateEnragedStatus();
  void StampRageStart();
  void NoteRageProgress(float distance);
  bool IsValidTarget(const Character& target) const;
  void HandleEnragedState();
  void EndRageWhenSpent();
  void ShowStateEmoji(AIState state, bool force);
  EmojiType GetEmojiForState(AIState state) const;
  void ShowSuccessEmoji();
  void ShowFailureEmoji();
  void ShowAngerEmoji();

  AIState currentAIState = AIState::Idle;
  Ref<NavAgent> navAgent;
  Ref<PlayerBase> myBase;
  Ref<SceneObject> nearestSpawner;

  float lastDecisionTime = 0;
  float lastPathUpdateTime = 0;
  float lastDetectionTime = 0;
  float escapeStartTime = 0;
  float stealingStartTime = NEVER;
  Vec2 lastPosition{0};
  float stuckTimer = 0;

  // The last scan, with an entry for each collider, and what has been sifted from it.
  std::vector<Ref<SceneObject>> detectedObjects;
  std::vector<Character> enemyPlayers;
  std::vector<Ref<PlayerBase>> enemyBases;
  std::vector<Ref<PlayerBase>> stealTargets;
  Creatures freeMogwicks;

  float angerLevel = 0;
  float lastAngerTime = 0;
  Character angerTarget;
  bool isEnraged = false;
  float enragedStartTime = NEVER;
  float lastEnragedProgressTime = NEVER;
  float lastDistanceToAnger = FAR_AWAY;
};

}  // namespace Kettlemoor::GamePlay

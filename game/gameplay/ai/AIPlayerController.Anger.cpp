/*
 * Keeps a computer player's anger, turns it into rage and back, and picks the emoji that show its
 * mood. Hits and thefts raise `angerLevel` and name an `angerTarget`; `UpdateAngerSystem` compares
 * the level with the threshold and lets it decay after a quiet time. While enraged,
 * `HandleEnragedState` chases the target. Two clocks, one for the whole rage and one for its last
 * progress, bring the anger down when the rage lasts too long or gets nowhere.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {

// Each gain restarts the wait before decay. Without another player as the attacker, the present
// target is kept.
void AIPlayerController::IncreaseAnger(float amount, Ref<BasePlayerController> attacker) {
  angerLevel = std::min(angerLevel + amount, maxAngerLevel);
  lastAngerTime = Time::Now();
  if (IsSomeoneElse(attacker)) angerTarget = attacker;
}

void AIPlayerController::DecreaseAnger(float amount) { angerLevel = std::max(angerLevel - amount, 0.0f); }

// Even a hit that is blocked or ignored angers.
void AIPlayerController::TakeDamage(Vec2 source) {
  BasePlayerController::TakeDamage(source);
  ShowAngerEmoji();
  // A hit brings only its place, so the enemy nearest to it, within twice the attack range, is
  // taken for the attacker.
  OnAttacked(FindNearestPlayer(source));
}

AIPlayerController::Character AIPlayerController::FindNearestPlayer(Vec2 position) {
  GetNearbyEnemyPlayers();
  return NearestEnemyTo(position, 2 * attackRange);
}

// The two multipliers stack: a hit while carrying an expensive mogwick close to the own base gives
// the bonus times both.
void AIPlayerController::OnAttacked(Ref<BasePlayerController> attacker, float /*value*/) {
  if (!IsSomeoneElse(attacker)) return;
  float amount = ANGER_ATTACK_BONUS;
  if (const double price = SellPriceOf(carriedMogwick); price > EXPENSIVE_PRICE) {
    Log::Info("<color=red>{} is FURIOUS! Expensive mogwick stolen! (${})</color>", Name(), Fixed(price, 0));
    amount *= ANGER_EXPENSIVE_STOLEN_MULTIPLIER;
  }
  if (myBase && DistanceTo(*myBase) < BASE_SEARCH_DISTANCE) amount *= DEFEND_BASE_PROTECTION_MULTIPLIER;
  IncreaseAnger(amount, attacker);
}

void AIPlayerController::OnMogwickStolen(Ref<BasePlayerController> thief, float value) {
  if (!IsSomeoneElse(thief)) return;
  // The bounds are exclusive: 50000 gives 2, and 50001 gives 3.
  const float factor = value > 50000             ? 3
                       : value > 20000           ? 2
                       : value > EXPENSIVE_PRICE ? ANGER_EXPENSIVE_STOLEN_MULTIPLIER
                                                 : 1;
  IncreaseAnger(ANGER_STOLEN_BONUS * factor, thief);
  Log::Info("<color=red>{} is ANGRY! Mogwick stolen by {} (${})</color>", Name(), thief->Name(), Fixed(value, 0));
}

void AIPlayerController::UpdateAngerSystem() {
  // Runs before the decay, so a level that decays below the threshold in this frame is noticed
  // here in the next.
  UpdateEnragedStatus();
  if (Time::Now() > lastAngerTime + angerDecayDelay) DecreaseAnger(angerDecayRate * Time::Delta());
}

void AIPlayerController::UpdateEnragedStatus() {
  // Goes on only when the level has crossed the threshold, so the steps below run once for a
  // change and not in each frame.
  if (isEnraged == (angerLevel >= ANGER_THRESHOLD_ENRAGED)) return;
  isEnraged = !isEnraged;
  if (isEnraged) {
    Log::Info("<color=red>{} is now ENRAGED! (Anger: {})</color>", Name(), Fixed(angerLevel, 1));
    return StampRageStart();
  }
  Log::Info("<color=blue>{} calmed down (Anger: {})</color>", Name(), Fixed(angerLevel, 1));
  angerTarget = nullptr;
  enragedStartTime = lastEnragedProgressTime = NEVER;
  lastDistanceToAnger = FAR_AWAY;
}

void AIPlayerController::StampRageStart() {
  enragedStartTime = Time::Now();
  NoteRageProgress(angerTarget ? DistanceTo(*angerTarget) : FAR_AWAY);
}

void AIPlayerController::NoteRageProgress(float distance) {
  lastDistanceToAnger = distance;
  lastEnragedProgressTime = Time::Now();
}

bool AIPlayerController::IsValidTarget(const Character& target) const {
  // `IsSomeoneElse` must come first, as the later checks dereference the target.
  return IsSomeoneElse(target) && target->CurrentState() != PlayerState::Dead &&
         DistanceTo(*target) < 2 * detectionRange * ENRAGED_DETECTION_MULTIPLIER;
}

// The gains and losses of anger here are for each frame, not for each second.
void AIPlayerController::HandleEnragedState() {
  if (!IsValidTarget(angerTarget)) {
    angerTarget = nullptr;
    return ChangeAIState(AIState::Idle);
  }
  if (ChaseAndStrike(angerTarget)) {
    IncreaseAnger(ANGER_CHASE_BONUS);
    // A stunned target still feeds the anger but counts as no progress, and the return skips the
    // check for a spent rage.
    if (angerTarget->CurrentState() == PlayerState::Stunned) return;
    NoteRageProgress(0);
  } else {
    const float distance = DistanceTo(*angerTarget);
    if (distance > detectionRange * ENRAGED_DETECTION_MULTIPLIER) DecreaseAnger(2 * angerDecayRate);
    // Coming closer counts only when the gain since the last noted distance exceeds the threshold,
    // so small steps add up until they do.
    if (lastDistanceToAnger > distance + ENRAGED_PROGRESS_THRESHOLD) NoteRageProgress(distance);
  }
  EndRageWhenSpent();
}

void AIPlayerController::EndRageWhenSpent() {
  // A negative time means that the clock is not running.
  const auto hasPassed = [](float since, float seconds) { return since >= 0 && Time::Now() >= since + seconds; };
  if (hasPassed(enragedStartTime, ENRAGED_MAX_DURATION)) {
    // One below the threshold, so the rage ends here whatever the level was; a level that is
    // already lower is kept.
    angerLevel = std::min(angerLevel, ANGER_THRESHOLD_ENRAGED - 1);
  } else if (hasPassed(lastEnragedProgressTime, ENRAGED_STALL_TIMEOUT)) {
    DecreaseAnger(2 * angerDecayRate);
  } else {
    return;
  }
  isEnraged = angerLevel >= ANGER_THRESHOLD_ENRAGED;
  // When a stalled rage still has enough anger, noting the same distance restarts the stall clock,
  // so the loss comes once per timeout and not in each frame.
  isEnraged ? NoteRageProgress(lastDistanceToAnger) : ChangeAIState(DetermineOptimalState());
}

void AIPlayerController::ShowStateEmoji(AIState state, bool force) {
  if (!force && !CanShowEmoji()) return;
  if (const EmojiType type = GetEmojiForState(state); type != EmojiType::None) ShowEmoji(type);
}

EmojiType AIPlayerController::GetEmojiForState(AIState state) const {
  using enum EmojiType;
  switch (state) {
    case AIState::Stealing:
      return EitherOf(EvilLaugh, Sinister);
    case AIState::Escaping:
      return EitherOf(Nervous, Scared);
    case AIState::Attacking:
      return isEnraged ? EitherOf(Angry, Mad) : EitherOf(Cool, ClenchTeeth);
    case AIState::DefendingBase:
      return EitherOf(Angry, ClenchTeeth);
    case AIState::Stun:
      return EitherOf(Dead, Injured);
    case AIState::Hunting:
      return EitherOf(Sinister, EvilLaugh);
    case AIState::CollectingMoney:
      return EitherOf(Happy, ThumbsUp);
    case AIState::Enraged:
      return EitherOf(Mad, Angry2);
    case AIState::Shopping:
    case AIState::UpgradingMogwick:
      return EitherOf(UwU, Starstruck);
    default:
      // `ShowStateEmoji` shows nothing for the remaining states.
      return None;
  }
}

void AIPlayerController::ShowSuccessEmoji() {
  if (Chance(EMOJI_SUCCESS_CHANCE)) ShowEmoji(EitherOf(EmojiType::LaughCry, EmojiType::Cool));
}

void AIPlayerController::ShowFailureEmoji() {
  if (Chance(EMOJI_SUCCESS_CHANCE)) ShowEmoji(EitherOf(EmojiType::Disappointed, EmojiType::Sad));
}

void AIPlayerController::ShowAngerEmoji() {
  if (Chance(EMOJI_ANGER_CHANCE)) ShowEmoji(EitherOf(EmojiType::Angry, EmojiType::Mad));
}

}  // namespace Kettlemoor::GamePlay

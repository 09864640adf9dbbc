/*
 * Turns a character's state and movement into what is seen: skin, name, animations, facing and
 * emoji bubbles. The state machine asks PlayStateAnimation for the animation of a state, and the
 * attack and walk variants are chosen from the current movement. While the character idles,
 * HandleIdleAnimations is called on every update and alternates between waiting and playing an
 * antic. UpdateAnimation closes an update and records whether the character was moving, which the
 * choice of gait relies on in the next one.
 */
#include "game/gameplay/player/BasePlayerController.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/WorldLabel.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/emote/EmojiManager.h"

namespace Kettlemoor::GamePlay {
namespace {

// These values index attackAnimIndex, so their order has to match that array.
enum AttackAnimation { DOWNWARDS, UPWARDS, SIDEWAYS };
constexpr float SIDEWAYS_DEGREES = 30;

constexpr float ANIMATION_GRACE = 0.1f;  // Seconds past its end before an animation counts as over.
constexpr int FEWEST_ANTIC_PLAYS = 2;
constexpr int MOST_ANTIC_PLAYS = 3;

constexpr Vec2 EMOJI_PLACE{0, 7.5f};
constexpr float EMOJI_SCALE = 1.5f;

}  // namespace

void BasePlayerController::InitializeCharacter() {
  if (!eSpine) return;
  UpdateName();
  const auto config = GameConfig::I();
  if (!config) return Log::Error("GameConfig.Instance is null! Make sure GameConfig exists in scene.");
  SetupCharacterFromData(config->GetCharacterData(skinName));
}

void BasePlayerController::SetupCharacterFromData(const CharacterDatas::Data& data) {
  if (eSpine) eSpine->SetSkin(data.skinName);
}

void BasePlayerController::ChangeCharacter(const std::string& newSkinName) {
  // The same skin again is ignored, which spares the lookup and the reset of the skeleton.
  if (newSkinName == skinName) return;
  skinName = newSkinName;
  InitializeCharacter();
}

void BasePlayerController::UpdateName() {
  if (txtName) txtName->SetText(playerName);
}

void BasePlayerController::PlayStateAnimation(PlayerState state, bool loop) {
  if (eSpine) eSpine->PlayAnimation(GetAnimationIndexFromState(state), loop);
}

void BasePlayerController::PlayIdleAnimation() {
  PlayStateAnimation(isCarrying ? PlayerState::IdleCarry : PlayerState::Idle);
}

int BasePlayerController::GetAnimationIndexFromState(PlayerState state) {
  switch (state) {
    case PlayerState::Walk:
      return GetWalkAnimationIndex();
    case PlayerState::Carry:
      return carryAnimIndex;
    case PlayerState::Attack:
      return GetAttackAnimationIndex();
    case PlayerState::IdleCarry:
      return idleCarryAnimIndex;
    // States without an animation of their own, such as Stunned and Immortal, show the idle one.
    default:
      return idleAnimIndex;
  }
}

int BasePlayerController::GetAttackAnimationIndex() const {
  if (!IsMoving()) return attackAnimIndex[SIDEWAYS];
  // Taking x without its sign folds left onto right, as FlipX mirrors the skeleton anyway.
  // Movement (-1, 1) gives 45 degrees and so UPWARDS, (-1, -0.2) gives about -11 and so SIDEWAYS,
  // (-1, -1) gives -45 and so DOWNWARDS.
  const float climb = AngleOf({std::abs(movement.x), movement.y});
  if (climb >= SIDEWAYS_DEGREES) return attackAnimIndex[UPWARDS];
  return attackAnimIndex[climb >= -SIDEWAYS_DEGREES ? SIDEWAYS : DOWNWARDS];
}

// A walk keeps one gait from its start to its end.
int BasePlayerController::GetWalkAnimationIndex() {
  if (walkAnimIndex.empty()) return GameConstants::Animations::WALK_ANIMS.front();
  if (walkAnimIndex.size() == 1 || !IsMoving()) {
    // Forgetting the gait makes the next walk pick a new one.
    _currentWalkAnimIndex = -1;
    return walkAnimIndex.front();
  }
  // The flag still describes the previous update here, because UpdateAnimation sets it last. A
  // return to Walk in mid-movement, say after a swing, therefore keeps the gait.
  if (!_wasMovingLastFrame || _currentWalkAnimIndex < 0) _currentWalkAnimIndex = Random::Pick(walkAnimIndex);
  return _currentWalkAnimIndex;
}

void BasePlayerController::HandleIdleAnimations() {
  if (!eSpine || freeAnims.empty()) return;
  const float now = Time::Now();
  // A negative index means waiting. Otherwise an antic is under way, and nothing happens until its
  // current play and the grace have passed.
  if (freeAnim_.index < 0) {
    if (now < freeAnim_.nextTime) return;
    freeAnim_.index = Random::Pick(freeAnims);
    freeAnim_.playsLeft = Random::Range(FEWEST_ANTIC_PLAYS, MOST_ANTIC_PLAYS + 1);
  } else if (now - freeAnim_.startTime < eSpine->GetAnimationDuration(freeAnim_.index) + ANIMATION_GRACE) {
    return;
  }

  // With playsLeft at 2, the first play starts in the same call as the pick and leaves 1, the
  // second leaves 0, and the call after that ends the antic.
  if (freeAnim_.playsLeft-- > 0) {
    freeAnim_.startTime = now;
    eSpine->PlayAnimation(freeAnim_.index, false);
  } else {
    // The fields not named return to their defaults, so index is -1 again and the wait begins.
    freeAnim_ = {.nextTime = now + Random::Range(MIN_IDLE_INTERVAL, MAX_IDLE_INTERVAL)};
    PlayIdleAnimation();
  }
}

void BasePlayerController::UpdateAnimation() {
  // Purely vertical movement or none keeps the last facing.
  if (eSpine && movement.x != 0) eSpine->FlipX(movement.x < 0);
  CheckAttackOverrun();
  _wasMovingLastFrame = IsMoving();
}

void BasePlayerController::CheckAttackOverrun() {
  if (currentState != PlayerState::Attack || !eSpine) return;
  // HandleAttackState leaves the state once the bare duration is over, so the grace lets it go
  // first. With a 0.6 s animation this check acts from 0.7 s on.
  if (Time::Now() - _attackStartTime < GetAttackAnimationDuration() + ANIMATION_GRACE) return;
  if (!eSpine->IsAnimationPlaying(GetAttackAnimationIndex(), 0)) return;
  Log::Warning("{}: Attack animation running longer than expected, forcing completion", playerName);
  ChangeState(PlayerState::Idle);
}

bool BasePlayerController::CanShowEmoji() const { return Time::Now() >= lastEmojiTime + EMOJI_COOLDOWN; }

void BasePlayerController::ShowEmoji(EmojiType type) {
  const auto emotes = EmojiManager::Instance();
  if (!emotes || !CanShowEmoji()) return;
  HideCurrentEmoji();
  currentEmoji = emotes->ShowEmojiOnPlayer(type, GetObject());
  // Without a bubble the cooldown does not start, so another try is possible at once.
  if (!currentEmoji) return;
  // Bubbles are pooled, so the reference alone does not tell whether this one has since been given
  // to someone else. The number of the showing does.
  emojiShowing_ = emotes->ShowingOf(currentEmoji);
  currentEmoji->SetParent(GetObject());
  currentEmoji->SetLocalPosition(EMOJI_PLACE);
  currentEmoji->SetLocalScale(EMOJI_SCALE);
  lastEmojiTime = Time::Now();
}

void BasePlayerController::HideCurrentEmoji() {
  // The reference is cleared in any case, but the bubble is hidden only if its showing is still
  // the one that this character started.
  const Ref<SceneObject> bubble = std::exchange(currentEmoji, nullptr);
  const auto emotes = EmojiManager::Instance();
  if (bubble && emotes && emotes->ShowingOf(bubble) == emojiShowing_) emotes->HideEmoji(bubble);
}

}  // namespace Kettlemoor::GamePlay

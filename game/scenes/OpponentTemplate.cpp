#include "game/scenes/OpponentTemplate.h"

#include "engine/navigation/NavAgent.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/scenes/CharacterTemplates.h"

namespace Kettlemoor {
namespace {

// An opponent halts as soon as its goal is in range, so the range must be short enough to put it on a collect pad.
constexpr float INTERACTION_RANGE = 0.75f;
// In swings. The pause outlasts the stun of a hit, so that a victim can get up and run before the next one.
constexpr float ATTACK_COOLDOWN = 12;
// Seconds from the launch in which nobody swings, so that a newcomer can buy their first creatures in peace.
constexpr float OPENING_TRUCE = 45;
// A thief steals again as soon as it is up. This leaves the owner time to reach the switch and lock it out.
constexpr float STUN_SECONDS = 4;
constexpr float SECONDS_BETWEEN_BREAK_INS = 15;
// Each refresh turns it back to its target, which keeps its strolls at home off the lock switch most of the time.
constexpr float PATH_REFRESH_SECONDS = 0.7f;

}  // namespace

Ref<SceneObject> MakeOpponent() {
  const auto root = SceneObject::Create("Opponent");
  const auto opponent = root->Add<AIPlayerController>();
  MakeCharacterParts(*opponent);
  root->Add<NavAgent>();
  opponent->interactionRange = INTERACTION_RANGE;
  opponent->attackCooldownParam = ATTACK_COOLDOWN;
  opponent->lastAttackTime = OPENING_TRUCE;
  opponent->onHitStunDuration = STUN_SECONDS;
  opponent->STEAL_COOLDOWN = SECONDS_BETWEEN_BREAK_INS;
  opponent->pathRecalculateInterval = PATH_REFRESH_SECONDS;
  return root;
}

}  // namespace Kettlemoor

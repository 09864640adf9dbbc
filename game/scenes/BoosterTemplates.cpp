/*
 * Builds the objects behind the boosters: the shield and speed trail that a character carries, the
 * trap that it can put down, and the burst of a broken shield. MakeBoosterParts stores the first
 * two in the character's BoosterSystem, along with MakeTrap as the function that makes traps. The
 * shield, the trail and the trap's collider start switched off, so a new object has no effect
 * until other code turns them on.
 */
#include "game/scenes/BoosterTemplates.h"

#include "app/audio/AudioEvent.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonGhost.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/animation/SkeletonEffect.h"
#include "game/gameplay/booster/BoosterSystem.h"
#include "game/gameplay/booster/EffectObjects.h"
#include "game/gameplay/booster/TrapController.h"

namespace Kettlemoor {
namespace {

constexpr int OVER_THE_CHARACTER = 2;
constexpr float TRAP_RADIUS = 0.75f;
constexpr Vec2 SHARDS_OFFSET{0, -1.05f};  // From where the effect is put down to the middle of the bubble.

}  // namespace

void MakeBoosterParts(Ref<SceneObject> character) {
  const auto boosters = character->Add<BoosterSystem>();
  // The function itself, not an object: a trap is built only when this is called.
  boosters->trapTemplate = MakeTrap;

  boosters->shieldObject = SceneObject::Create("Shield", character);
  // Switched off before the skeleton is added, so that the bubble does not show on a new
  // character.
  boosters->shieldObject->SetActive(false);
  boosters->skeletonShield = boosters->shieldObject->Add<SkeletonRenderer>("effects/shield");
  boosters->skeletonShield->sortingOrder = OVER_THE_CHARACTER;

  const auto trail = boosters->skeletonSpeed = character->Add<SkeletonGhost>();
  trail->spawning = false;
  // One ghost every 0.08 seconds is 12.5 a second while spawning is on.
  trail->spawnInterval = 0.08f;
  trail->color = Color::Rgb(0x5fd8ff, 0.35f);
}

Ref<SceneObject> MakeTrap() {
  const auto root = SceneObject::Create("Trap");
  // Disabled, so the trap catches nobody until its collider is enabled.
  root->Add<CircleCollider>(TRAP_RADIUS, Collider::Kind::Trigger)->SetEnabled(false);
  const auto trap = root->Add<TrapController>();

  trap->trapVisual = SceneObject::Create("Jaws", root);
  trap->trapVisual->Add<SkeletonRenderer>("effects/trap")->sortingOrder = OVER_THE_CHARACTER;
  trap->trapVisual->Add<ESpine>();

  trap->trapEffect = MakeBurstEffect("Snap", "effects/hit", root, {0, 0.3f});
  trap->trapEffect->SetLocalScale(0.45f);
  // The sound belongs to the SkeletonEffect that MakeBurstEffect has put on the object.
  trap->trapEffect->Get<SkeletonEffect>()->sound = AudioEvent::SFX_SKILL_BEARTRAP_HIT;
  return root;
}

Ref<SceneObject> MakeShieldBreak() {
  const auto root = SceneObject::Create("ShieldBreak");
  root->Add<ShieldBreak>();
  const auto shards = SceneObject::Create("Shards", root, SHARDS_OFFSET);
  shards->Add<SkeletonRenderer>("effects/shield_break")->sortingLayer = SortingLayer::Effects;
  shards->Add<SkeletonEffect>("burst", SkeletonEffect::Ending::Hold);
  return root;
}

}  // namespace Kettlemoor

/*
 * Answers questions about the running game by reading its managers and the scene, mostly from the
 * viewpoint of the local player and their base. Me and Home are the starting points for the rest,
 * and the questions about creatures combine ownership, state and whether somebody carries them.
 * Every answer is worked out afresh, so it holds only until the next frame runs.
 */
#include "playtest/Situation.h"

#include "app/monitor/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/InteractionDetector.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "playtest/Player.h"

namespace Playtest {

// The currency manager is tested first, and without one the game controller is not asked at all.
bool IsInSession() { return CurrencyManager::Instance() && GameController::Instance()->IsGameActive(); }

Ref<BasePlayerController> Me() { return GameController::Instance()->GetLocalPlayer(); }

Ref<PlayerBase> Home() { return GameController::Instance()->GetLocalPlayerBase(); }

// Throws instead of returning null, so that callers such as IsInside can use the part at once.
Ref<SceneObject> PartOf(Ref<PlayerBase> base, const std::string& name) {
  const Ref<SceneObject> part = base->GetObject()->FindChild(name);
  if (!part) throw Failure("A base has no " + name);
  return part;
}

float DistanceTo(Vec2 point) { return Distance(Me()->Position(), point); }

// Looks at the point alone: a creature whose position is just off the screen is not in view, even
// if part of it shows.
bool IsInView(Vec2 point) {
  return Rect{Vec2{0}, Screen::Current().size}.Contains(Camera::Main()->WorldToScreen(point));
}

bool IsInside(Ref<PlayerBase> base, Vec2 point) {
  return PartOf(base, "Zone")->Get<Collider>()->WorldBounds().Contains(point);
}

int Money() { return CurrencyManager::Instance()->money; }

int Uncollected() {
  int sum = 0;
  for (const Ref<Slot>& slot : Home()->slots) sum += slot->TotalMoneyGenerated();
  return sum;
}

int Income() {
  int sum = 0;
  for (const Creature& creature : OwnCreatures()) sum += creature->data.moneyPerSecond;
  // Multiplies the sum and rounds once. Three creatures of 3 with a multiplier of 1.1 give 9.9 and
  // so 10, where rounding each would give 9.
  return RoundToInt(static_cast<float>(sum) * Home()->GetCashMultiplier());
}

std::optional<BaseDatas::BaseData> NextLevel() {
  return GameConfig::I()->baseDatas.GetBaseData(GameData::I()->CurrentBaseLevel() + 1);
}

// Starts from all that the next level asks for and strikes out what is unlocked: of 3, 5 and 8
// with 5 unlocked, 3 and 8 remain. When there is no next level, a default BaseData takes its
// place.
std::vector<int> MissingForNextLevel() {
  std::vector<int> ids = NextLevel().value_or(BaseDatas::BaseData{}).mogwickRequirements;
  std::erase_if(ids, [](int id) { return GameData::I()->IsMogwickUnlocked(id); });
  return ids;
}

std::vector<Creature> OwnCreatures() {
  std::vector<Creature> creatures;
  for (const Ref<Slot>& slot : Home()->slots) {
    // A slot may still point to a creature that is being carried, hence the second test.
    if (slot->HoldsMogwick() && !slot->currentMogwick->isBeingCarried) creatures.push_back(slot->currentMogwick);
  }
  return creatures;
}

// Goes by the original owner of what is carried. If several characters qualify, the first in the
// controller's list is returned.
Ref<BasePlayerController> Thief() {
  for (const Ref<BasePlayerController>& character : GameController::Instance()->players) {
    const Creature loot = character->CarriedMogwick();
    if (loot && loot->originalOwner == Home()) return character;
  }
  return nullptr;
}

// Does not ask for a particular state, unlike NearestAffordableOffer, which wants the creature to
// be moving on the carpet. Null is not on offer.
bool IsOnOffer(Creature creature) {
  return creature && creature->GetObject()->IsActiveInHierarchy() && !creature->ownerBase &&
         !creature->isBeingCarried && !creature->isMovingToBase;
}

// The owner is checked for null before it is asked about its lock, so the order of the tests
// matters.
bool CanBeStolen(Creature creature) {
  return creature && creature->currentState == MogwickEntityState::InBase && !creature->isMovingToBase &&
         creature->ownerBase && creature->ownerBase != Home() && !creature->ownerBase->IsLocked();
}

bool IsWithinReach(Creature creature) {
  // Without the first test, a null creature could compare equal to an empty interactable and seem
  // within reach.
  return creature && Me()->Get<InteractionDetector>()->GetCurrentInteractable().As<MogwickEntity>() == creature;
}

std::vector<Creature> CreaturesInView() {
  std::vector<Creature> creatures = FindAllInScene<MogwickEntity>();
  std::erase_if(creatures, [](const Creature& creature) { return !IsInView(creature->Position()); });
  return creatures;
}

Ref<MogwickEntity> NearestAffordableOffer() {
  Ref<MogwickEntity> nearest;
  const auto distanceTo = [](Ref<MogwickEntity> creature) { return DistanceTo(creature->Position()); };
  for (const Ref<MogwickEntity>& creature : FindAllInScene<MogwickEntity>()) {
    const bool onOffer = !creature->ownerBase && creature->currentState == MogwickEntityState::MovingOnCarpet;
    // A price equal to the money is still affordable: 100 passes with 100 in hand.
    if (!onOffer || creature->data.baseCost > Money()) continue;
    // Of two equally near the first found stays. The result is null if nothing qualifies.
    if (!nearest || distanceTo(creature) < distanceTo(nearest)) nearest = creature;
  }
  return nearest;
}

// Gives one entry per slot, in order, such as "base 2 with $150: 7 - 12", where the dash is an
// empty slot. A creature that its slot still points to is listed even while it is carried.
std::string DescribeProgress() {
  std::string text = fmt::format("base {} with ${}:", Home()->ownerId, Money());
  for (const auto& slot : Home()->slots) {
    text += slot->currentMogwick ? fmt::format(" {}", slot->currentMogwick->data.id) : " -";
  }
  return text;
}

}  // namespace Playtest

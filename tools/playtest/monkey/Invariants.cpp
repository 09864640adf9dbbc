/*
 * Compares the game's records of the same facts with each other and throws a Violation where they
 * disagree. Watch thins the calls out to every fifteenth frame. Check then looks at the time
 * scale, and within a session at creatures, walkers, wallet and stored slots. The free functions
 * keep nothing between calls; only the time scale and the walkers need a memory, which lies in the
 * Invariants object. CheckSaving saves first and can therefore ask for more than Check does.
 */
#include "playtest/monkey/Invariants.h"

#include <fmt/format.h>

#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "playtest/Situation.h"

namespace Playtest {
namespace {

using namespace Kettlemoor;
using enum MogwickEntityState;

constexpr int FRAMES_BETWEEN_CHECKS = 15;
constexpr double LONGEST_FREEZE = 3;  // Real seconds; an ad stops the game a moment before it shows.
constexpr double LONGEST_HALT = 20;   // Game seconds.
constexpr const char* REASONS_TO_FREEZE[] = {"AdAction", "TryAgain", "Update"};  // A button of each.

// The text is built only on failure, but the arguments are evaluated every time, so they must be
// readable even when the check holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw Violation(fmt::format(complaint, std::forward<Args>(args)...));
}

Ref<GameController> Session() { return GameController::Instance(); }

// Everything that has a claim on one creature.
struct Claims {
  // Lists, so that a second claim shows up instead of replacing the first.
  std::vector<Ref<Slot>> slots;
  std::vector<Ref<PlayerBase>> bases;
  std::vector<Ref<BasePlayerController>> carriers;

  bool operator==(const Claims&) const = default;
};

// Collects claims from the side of the bases, slots and characters, to be held against what each
// creature says of itself. A creature that nobody claims gets no entry.
std::map<Ref<MogwickEntity>, Claims> GatherClaims() {
  std::map<Ref<MogwickEntity>, Claims> claims;
  for (const auto& base : Session()->playerBases) {
    for (const auto& creature : base->mogwicks) claims[creature].bases.push_back(base);
    for (const auto& slot : base->slots) {
      if (slot->currentMogwick) claims[slot->currentMogwick].slots.push_back(slot);
    }
  }
  for (const auto& character : Session()->players) {
    const Ref<MogwickEntity> carried = character->CarriedMogwick();
    // The flag and the creature in hand must agree before the claim is counted.
    Require(character->isCarrying == !!carried, "{} is mistaken about carrying", character->playerName);
    if (carried) claims[carried].carriers.push_back(character);
  }
  return claims;
}

// By the creature's own account. One that is carried still counts for its victim.
Claims RightfulClaims(const MogwickEntity& creature) {
  if (creature.currentState == InBase) return {{creature.GetInParent<Slot>()}, {creature.ownerBase}, {}};
  // In any other state nobody may claim it, not even the slot it is walking to.
  if (creature.currentState != BeingStolen) return {};
  return {{creature.originalSlot}, {creature.originalOwner}, {creature.GetInParent<BasePlayerController>()}};
}

void CheckPlace(const MogwickEntity& creature, const Claims& claims) {
  // A creature on its way to a base already has an owner, though no claims yet.
  const bool isOwned = creature.currentState == InBase || creature.isMovingToBase;
  // The order matters: once the claims match, a slot comes with exactly one base, so the last term
  // can read both first elements.
  const bool isSound = claims == RightfulClaims(creature) && isOwned == !!creature.ownerBase &&
                       creature.isBeingCarried == (creature.currentState == BeingStolen) &&
                       (claims.slots.empty() || claims.slots[0]->parentBase == claims.bases[0]);
  Require(isSound, "{} ({}) is not in one place: {} slots, {} bases and {} carriers have it", creature.data.mogwickName,
          ToText(creature.currentState), claims.slots.size(), claims.bases.size(), claims.carriers.size());
}

void CheckSlot(const Slot& slot, int walkers) {
  const int tenants = walkers + !!slot.currentMogwick;
  // The count is compared with a truth value, 0 or 1, so two creatures for one slot fail either
  // way. A slot stops being empty when a creature sets out for it, and a locked one may have none.
  Require(tenants == !slot.isEmpty && (tenants == 0 || !slot.isLocked),
          "Slot {} of base {} (empty: {}, locked: {}) has {} creatures in it or on their way", slot.id,
          slot.parentBase->ownerId, slot.isEmpty, slot.isLocked, tenants);
}

void CheckCreatures() {
  auto claims = GatherClaims();
  std::map<Ref<Slot>, int> walkers;
  for (const auto& creature : FindAllInScene<MogwickEntity>()) {
    // Looking up an unclaimed creature makes an empty entry, which is just what RightfulClaims
    // expects of it. Erasing each one seen leaves only claims on creatures that are not in the
    // scene.
    CheckPlace(*creature, claims[creature]);
    claims.erase(creature);
    if (creature->isMovingToBase) ++walkers[creature->targetSlot];
  }
  Require(claims.empty(), "A base or a character has a creature that is not in the world");
  for (const auto& base : Session()->playerBases) {
    for (const auto& slot : base->slots) CheckSlot(*slot, walkers[slot]);
  }
}

// What the next start would find, which is not always what the record in memory says.
std::shared_ptr<GameData> StoredRecord() { return FileDataHandler::LoadStatic<GameData>("GameData"); }

// Unlike the money in slots, the wallet must match its save at every check, so a change has to be
// stored along with it.
void CheckMoney(const GameData& stored) {
  const int wallet = Money(), copy = Me()->money;
  Require(wallet >= 0 && wallet == copy && wallet == stored.GetCurrency("Money"),
          "The wallet has {}, the character {} and the save {}", wallet, copy, stored.GetCurrency("Money"));
}

// Between saves a slot earns more than is stored. The other way round, a crash would pay money twice.
void CheckSavedSlots(GameData& stored, bool justSaved) {
  for (const auto& slot : Home()->slots) {
    // An empty slot counts as creature -1, on both sides.
    const int id = slot->currentMogwick ? slot->currentMogwick->data.id : -1;
    const int savedId =
        stored.OwnedMogwickIds().ContainsKey(slot->id) ? stored.OwnedMogwickIds().GetValueOrDefault(slot->id) : -1;
    const int money = slot->totalMoneyGenerated, savedMoney = stored.GetSlotMoneyGenerated(slot->id);
    // With 120 in the slot and 100 in the save, an ordinary check passes, but one right after
    // saving fails. With 100 in the slot and 120 in the save, both fail. For an empty slot the
    // money is not compared.
    Require(id == savedId && (id < 0 || (justSaved ? savedMoney == money : savedMoney <= money)),
            "Slot {} has creature {} with ${}, but the save says {} with ${}", slot->id, id, money, savedId,
            savedMoney);
  }
}

}  // namespace

void Invariants::Watch() {
  if (Time::Frame() % FRAMES_BETWEEN_CHECKS == 0) Check();
}

void Invariants::Check() {
  // Stands before the question about the session, since the game must not freeze outside one
  // either.
  CheckTimeRuns();
  if (!IsInSession()) return;
  CheckCreatures();
  CheckWalkersWalk();
  // Loaded once, so that both checks judge the same record.
  const auto stored = StoredRecord();
  CheckMoney(*stored);
  CheckSavedSlots(*stored, false);
}

void Invariants::CheckSaving() {
  if (!IsInSession()) return;
  // The record is loaded again after saving, so the check covers what was really stored.
  Session()->SavePlayerData();
  CheckSavedSlots(*StoredRecord(), true);
}

void Invariants::CheckTimeRuns() {
  const auto isShown = [](const char* name) { return !Sight::ActiveObjects(name).empty(); };
  const double now = Time::PreciseRealNow();
  // The engine's clock begins again at a restart. Without this the difference below would be
  // negative until the clock caught up, and a freeze would go unnoticed.
  const bool isNewRun = now < lastRunning_;
  if (isNewRun || Time::Scale() == 1 || std::ranges::any_of(REASONS_TO_FREEZE, isShown)) lastRunning_ = now;
  Require(now - lastRunning_ < LONGEST_FREEZE, "The time scale stays {} without an ad or a prompt", Time::Scale());
}

void Invariants::CheckWalkersWalk() {
  // The map is built anew each time, so creatures that have left the carpet or the scene are
  // forgotten.
  auto before = std::exchange(walkers_, {});
  for (const auto& creature : FindAllInScene<MogwickEntity>()) {
    if (creature->currentState != MovingOnCarpet) continue;
    const auto last = before.find(creature->GetObject());
    const bool stands = last != before.end() && Distance(last->second.position, creature->Position()) < 1;
    // A creature that stands keeps its first sighting, not the latest. One that creeps 0.3 units
    // between checks is thus over 1 away after four of them and starts afresh. The time is game
    // time, so a frozen game does not count as a halt.
    const Sighting sighting = stands ? last->second : Sighting{creature->Position(), Time::PreciseNow()};
    Require(Time::PreciseNow() - sighting.since < LONGEST_HALT, "{} is stuck at {}", creature->data.mogwickName,
            ToText(creature->Position()));
    walkers_[creature->GetObject()] = sighting;
  }
}

}  // namespace Playtest

/*
 * Plays both sides of theft: raiding other bases and carrying the loot home, chasing thieves and
 * locking up. Walks take a condition that can end them early, because targets move and vanish on
 * the way. Raid only picks a creature up; bringing it home is left to CarryHome. Chase remembers
 * in givenUp_ what it failed to win back, so that it does not run after the same loot again.
 */
#include "playtest/newcomer/Newcomer.h"

#include <fmt/core.h>

#include "app/monitor/GameData.h"
#include "engine/core/Text.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/booster/BoosterSystem.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/BasePlayerController.h"
#include "game/gameplay/session/GameController.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double RAID_INTERVAL = 120;
constexpr double LONGEST_CHASE = 25;
constexpr double SWING_INTERVAL = 0.5;
constexpr double BOOSTER_AD_INTERVAL = 600;

// World units.
constexpr float STRIKING_DISTANCE = 1.8f;
constexpr float DOORWAY = 1;
constexpr float NEAR_HOME = 9;
constexpr float LONG_WAY = 20;

bool IsInStreet(Ref<BasePlayerController> character) {
  // Moves the character one unit away from the street before asking, so someone just outside the
  // door still counts as inside. With a base that begins at y = 6, standing at 5.5 is judged as
  // 6.5.
  return !IsInside(Home(), character->Position() + Vec2{0, std::copysign(DOORWAY, Home()->Position().y)});
}

Key KeyOf(BoosterType type) {
  if (type == BoosterType::Shield) return Key::Digit1;
  return type == BoosterType::Speed ? Key::Digit2 : Key::Digit3;
}

}  // namespace

// Strolls to some base's door, and takes the first thing worth having that shows on the way.
bool Newcomer::Raid() {
  // MakeRoom may sell a creature, so it is asked last, when the raid is otherwise settled.
  if (!goesRaiding || !IsDue("raid", RAID_INTERVAL) || !MakeRoom()) return false;
  const auto& bases = GameController::Instance()->playerBases;
  const Vec2 destination{bases[random_() % bases.size()]->Position().x, 0};

  Creature loot;
  const auto spotsLoot = [&] {
    // Looks around only every half second and keeps the last find in between.
    if (IsDue("glance", SWING_INTERVAL)) loot = BestInView(CanBeStolen, false);
    // Worth having means that a whole base of them would earn at least today's income: 10 a
    // second, doubled, in 8 slots make 160, enough for an income of 150.
    return loot && loot->data.moneyPerSecond * Home()->GetCashMultiplier() * Home()->maxSlots >= Income();
  };
  if (!GoTo(destination, spotsLoot) || !loot) return true;
  diary_.Note("raided");
  if (Reach(loot, [&] { return CanBeStolen(loot); })) player_.Press(Key::E);
  // The press may have come too late, so the character's own state decides.
  if (Me()->isCarrying)
    UseBooster(DistanceTo(Home()->Position()) > LONG_WAY ? BoosterType::Speed : BoosterType::Shield);
  return true;
}

void Newcomer::CarryHome() {
  const Creature loot = Me()->CarriedMogwick();
  // Taken before the walk, as the creature may no longer exist at its end.
  const std::string name = fmt::format("#{}", loot->data.id);
  GoTo(Home()->Position(), [] { return !Me()->isCarrying; });
  if (!Me()->isCarrying) diary_.Note(loot && loot->ownerBase == Home() ? "stole" : "dropped", name);
}

// A thief who falls inside the base only gets up and steals again, so it is let out first.
bool Newcomer::Chase() {
  const Ref<BasePlayerController> thief = Thief();
  // A creature given up before is not chased again, nor is a thief who is still inside a locked
  // base.
  if (!thief || thief->CarriedMogwick() == givenUp_ || (Home()->IsLocked() && !IsInStreet(thief))) return false;
  const Creature loot = thief->CarriedMogwick();
  UseBooster(BoosterType::Speed);

  const double end = diary_.Now() + LONGEST_CHASE;
  const auto isOver = [&] { return !thief->isCarrying || diary_.Now() > end; };
  const auto swingWhenNear = [&] {
    if (IsInStreet(thief) && DistanceTo(thief->Position()) < STRIKING_DISTANCE && IsDue("swing", SWING_INTERVAL)) {
      for (const bool isDown : {true, false}) Input::Push(KeyInput{Key::Space, isDown});  // Without stopping.
    }
    return isOver();
  };
  while (!isOver()) {
    // Reaching a moving thief does not end the chase, so the walk is repeated until it is over. A
    // walk that fails ends the turn without a note.
    if (!Go([&] { return thief->Position(); }, swingWhenNear)) return true;
  }
  // Time ran out with the loot still in the thief's hands.
  if (thief->isCarrying) givenUp_ = loot;
  diary_.Note("chased");
  if (!Home()->IsLocked()) StepOnSwitch();
  return true;
}

// Only when passing by: nobody runs home for it each minute.
bool Newcomer::Lock() {
  // Passing by means within 9 units of home, and an empty base is not worth locking.
  if (Home()->IsLocked() || DistanceTo(Home()->Position()) > NEAR_HOME || OwnCreatures().empty()) return false;
  if (!IsDue("lock", RAID_INTERVAL)) return false;
  // The trap goes down at the entrance, and only if the newcomer got there; the switch comes after
  // it in any case.
  if (GoTo(PartOf(Home(), "Entrance")->Position())) UseBooster(BoosterType::Trap);
  StepOnSwitch();
  return true;
}

void Newcomer::StepOnSwitch() { GoTo(PartOf(Home(), "Switch")->Position()); }

// From the stock, and now and then for an ad.
void Newcomer::UseBooster(BoosterType type) {
  const Ref<BoosterSystem> boosters = Me()->Get<BoosterSystem>();
  if (!boosters->IsBoosterUnlocked(type) || !boosters->CanUseBooster(type)) return;
  const bool isInStock = GameData::I()->GetBoosterAmount(type) > 0;
  // No ad while a thief is about, as it would cost the time for the chase. Otherwise at most one
  // in ten minutes.
  if (!isInStock && (Thief() || !IsDue("booster ad", BOOSTER_AD_INTERVAL))) return;
  player_.Press(KeyOf(type));
  if (!isInStock) WatchAds();
  // That the booster can no longer be used is the sign that it took effect; a press that did
  // nothing is not noted.
  if (!boosters->CanUseBooster(type)) diary_.Note("used-" + ToText(type));
}

}  // namespace Playtest

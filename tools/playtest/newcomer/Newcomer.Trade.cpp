#include "playtest/newcomer/Newcomer.h"

#include <fmt/core.h>

#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Playtest {
namespace {

constexpr double REQUIRED = 1e9;      // The appeal of a creature that the next level asks for.
constexpr double WORTH_A_SWAP = 1.5;  // Times the income of the creature that has to go.
constexpr double COLLECT_INTERVAL = 30;
constexpr double BROWSE_SECONDS = 4;
constexpr float KERB = 1.6f;  // From the carpet's middle.

Creature Weakest() {
  const std::vector<Creature> creatures = OwnCreatures();
  if (creatures.empty()) return nullptr;
  return std::ranges::min(creatures, {}, [](const Creature& creature) { return creature->data.moneyPerSecond; });
}

bool IsFull() { return Home()->GetAvailableSlots() == 0; }

double SecondsToNextLevel() {
  const auto next = NextLevel();
  return next ? (next->moneyRequirements - Money() - Uncollected()) / std::max<double>(Income(), 1) : REQUIRED;
}

// Up one side of the base and down the other.
std::vector<Vec2> PadsWithMoney() {
  std::vector<Vec2> up, down;
  for (const Ref<Slot>& slot : Home()->slots) {
    if (slot->HasMoneyToCollect()) (slot->ID() % 2 ? down : up).push_back(slot->greenStand->Position());
  }
  up.insert(up.end(), down.rbegin(), down.rend());
  return up;
}

}  // namespace

// The income that it adds, or 0 when it is not worth having at that price.
double Newcomer::Appeal(Creature creature, int price) const {
  if (price > Money() || (IsFull() && !Weakest())) return 0;
  if (std::ranges::count(MissingForNextLevel(), creature->data.id) > 0) return REQUIRED;

  const int replaced = IsFull() ? Weakest()->data.moneyPerSecond : 0;
  if (creature->data.moneyPerSecond < replaced * WORTH_A_SWAP) return 0;
  const double gain = (creature->data.moneyPerSecond - replaced) * Home()->GetCashMultiplier();
  const double horizon = SecondsToNextLevel() * (keepsCreatures ? 2 : 1);
  return price == 0 || price < gain * horizon ? gain : 0;
}

Creature Newcomer::BestInView(bool (*isAvailable)(Creature), bool pays) const {
  Creature best;
  double most = 0;
  for (const Creature& creature : CreaturesInView()) {
    const double appeal = isAvailable(creature) ? Appeal(creature, pays ? creature->data.baseCost : 0) : 0;
    if (appeal <= most) continue;
    best = creature;
    most = appeal;
  }
  return best;
}

bool Newcomer::MakeRoom() {
  if (!IsFull()) return true;
  const Creature weakest = Weakest();
  if (!Reach(weakest, [&] { return weakest && !weakest->isBeingCarried; })) return false;
  if (!player_.CanTap("SELL")) return false;
  const std::string name = weakest->data.mogwickName;
  player_.Tap("SELL");
  Hesitate();
  if (!player_.CanTap("Sell")) return false;
  Tap("Sell");
  WatchAds();
  if (Await([&] { return !weakest; }, 1)) diary_.Note("sold", name);
  ReturnToGame();
  return !IsFull();
}

bool Newcomer::Shop() {
  const Creature offer = BestInView(IsOnOffer, true);
  if (offer) Buy(offer);
  return static_cast<bool>(offer);
}

void Newcomer::Buy(Creature offer) {
  const int id = offer->data.id;  // The pool may bring the same object back as another creature.
  const auto isStillThere = [&] { return IsOnOffer(offer) && offer->data.id == id; };
  if (!MakeRoom()) return;
  if (Reach(offer, isStillThere)) player_.Press(Key::E);
  const bool isBought = offer && offer->ownerBase == Home();
  diary_.Note(isBought ? "bought" : "missed", fmt::format("#{}", id));
}

bool Newcomer::Collect() {
  if (Uncollected() == 0 || !IsDue("collect", COLLECT_INTERVAL)) return false;
  const int before = Money();
  for (const Vec2& pad : PadsWithMoney()) {
    if (!GoTo(pad)) break;
  }
  if (Money() > before) diary_.Note("collected");
  return true;
}

// Waits at the carpet's edge before the door, where both the offers and the base are in view.
void Newcomer::Browse() {
  const Vec2 spot{Home()->Position().x, std::copysign(KERB, Home()->Position().y)};
  if (DistanceTo(spot) > 1 && !GoTo(spot)) return;
  for (const double end = diary_.Now() + BROWSE_SECONDS; diary_.Now() < end;) {
    if (Thief() || BestInView(IsOnOffer, true)) return;
    Hesitate();
  }
}

}  // namespace Playtest

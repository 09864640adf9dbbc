/*
 * Handles trade: finding creatures on the carpet, buying them, selling the worst one at home to
 * make room for a better one, and fetching the money that has piled up. The Should functions run
 * during a decision and store their choice in targetMogwickToBuy and mogwickToSell; the Handle
 * functions then work through it frame by frame. ForgetLostMogwicks clears both references as soon
 * as they stop being valid, so a handler must expect null at each step. An upgrade stays marked by
 * isProcessingUpgrade until ResetUpgradeProcess ends it.
 */
#include "game/gameplay/ai/AIPlayerController.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/gameplay/ai/Choices.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"

namespace Kettlemoor::GamePlay {
namespace {

// One that has left the carpet is not destroyed: it lies inactive in the pool.
bool IsForSale(const Ref<MogwickEntity>& creature) {
  // A creature with an owner or in someone's arms is no longer on offer, even if it is still
  // within detection range.
  return creature && creature->GetObject()->IsActiveInHierarchy() && !creature->ownerBase &&
         !creature->isBeingCarried && creature->GetCurrentState() == MogwickEntityState::MovingOnCarpet;
}

}  // namespace

// Null is worth 0, so a planned sale can be added to a budget whether or not there is one.
double AIPlayerController::SellPriceOf(const Ref<MogwickEntity>& creature) {
  return creature ? creature->data.sellPrice : 0;
}

double AIPlayerController::GetMogwickPriority(const Ref<MogwickEntity>& creature) {
  if (!creature) return 0;
  const MogwickData::Data& data = creature->data;
  // One step of rarity weighs as much as 1000 in price or 10 in income per second. Rarity 2, price
  // 500 and income 10 give 2000 + 500 + 1000 = 3500.
  return 1000 * static_cast<double>(data.rarity) + data.sellPrice + 100.0 * data.moneyPerSecond;
}

void AIPlayerController::GetFreeMogwicks() {
  freeMogwicks.clear();
  CleanupDestroyedObjects();
  for (const Ref<SceneObject>& object : detectedObjects) {
    if (const auto creature = object->Get<MogwickEntity>(); IsForSale(creature)) freeMogwicks.push_back(creature);
  }
  SortMogwicksByPriority();
}

// The rarest first, and among equals the nearest.
void AIPlayerController::SortMogwicksByPriority() {
  std::ranges::stable_sort(freeMogwicks, {}, [&](const Ref<MogwickEntity>& creature) {
    // Rarity is negated because the sort is ascending.
    return std::pair(-static_cast<int>(creature->data.rarity), DistanceTo(*creature));
  });
}

Ref<MogwickEntity> AIPlayerController::FindBestAffordableMogwick() {
  GetFreeMogwicks();
  // The creature about to be sold already counts: with 300 in hand and one worth 200 to sell,
  // prices up to 500 are within reach.
  const double budget = money + SellPriceOf(mogwickToSell);
  return BestOf(freeMogwicks, [&](const Ref<MogwickEntity>& creature) {
    return SellPriceOf(creature) <= budget ? GetMogwickPriority(creature) : 0;
  });
}

Ref<MogwickEntity> AIPlayerController::FindWorstMogwickInBase(const Creatures& creatures) {
  // With an empty list there is no smallest element to dereference.
  return creatures.empty() ? nullptr : *std::ranges::min_element(creatures, {}, GetMogwickPriority);
}

std::pair<Ref<MogwickEntity>, Ref<MogwickEntity>> AIPlayerController::FindBestUpgradeOpportunity() {
  const auto worst = myBase ? FindWorstMogwickInBase(MogwicksOf(*myBase)) : nullptr;
  const auto best = worst ? FindBestAffordableMogwick() : nullptr;
  const double price = SellPriceOf(best);
  const double proceeds = SellPriceOf(worst);
  // The price is checked again because the search budget was based on mogwickToSell, which need
  // not be this worst creature. If the threshold were 1.5, proceeds of 200 and 250 in hand would
  // allow prices above 300 and up to 450.
  if (best && price > UPGRADE_PROFIT_THRESHOLD * proceeds && price <= proceeds + money) return {best, worst};
  return {};
}

bool AIPlayerController::MayShop() const {
  return !isCarrying && myBase && Time::Now() >= lastShoppingTime + SHOPPING_COOLDOWN;
}

bool AIPlayerController::ShouldGoShopping() {
  if (!MayShop()) return false;
  const bool quick = aggressiveness < 0.5f || upgradePriority <= 0.4f;
  // A greedy player prefers theft when there is something to steal, unless it is a quick shopper.
  if (IsGreedy() && HasStealingOpportunity() && !quick) return false;
  if (greediness < defenseParam && IsBaseUnderThreat()) return false;
  // Counts the creatures that really belong to the base, not the entries in its list.
  if (std::ssize(MogwicksOf(*myBase)) >= myBase->maxSlots) return false;

  const auto best = FindBestAffordableMogwick();
  // Without a find, an earlier choice is left standing.
  if (best) targetMogwickToBuy = best;
  return static_cast<bool>(best);
}

bool AIPlayerController::ShouldUpgradeMogwick() {
  if (!MayShop()) return false;
  // An upgrade once begun keeps its chosen pair and is not worked out anew at each decision.
  if (isProcessingUpgrade) return true;

  const Creatures own = MogwicksOf(*myBase);
  if (myBase->GetAvailableSlots() <= 0 && !own.empty()) {
    // Must be set before the search below, whose budget includes its price.
    mogwickToSell = FindWorstMogwickInBase(own);
    if (!targetMogwickToBuy) targetMogwickToBuy = FindBestAffordableMogwick();
  } else {
    // The higher the priority, the closer the required number moves from all slots to
    // MAX_BASE_CAPACITY_FOR_UPGRADE. With 8 slots, a constant of 4 and a priority of 0.5, at least
    // 6 creatures are needed.
    if (std::ssize(own) < RoundToInt(Lerp<float>(myBase->maxSlots, MAX_BASE_CAPACITY_FOR_UPGRADE, upgradePriority)))
      return false;
    const auto [toBuy, toSell] = FindBestUpgradeOpportunity();
    if (!toBuy) return false;
    targetMogwickToBuy = toBuy;
    mogwickToSell = toSell;
  }
  isProcessingUpgrade = true;
  return true;
}

// In every frame, since the pool may hand a creature out again as another one.
void AIPlayerController::ForgetLostMogwicks() {
  if (!IsForSale(targetMogwickToBuy)) targetMogwickToBuy = nullptr;
  // A creature stolen in the meantime is no longer ours to sell.
  if (!myBase || !BelongsTo(mogwickToSell, *myBase)) mogwickToSell = nullptr;
}

void AIPlayerController::ResetUpgradeProcess() {
  targetMogwickToBuy = nullptr;
  mogwickToSell = nullptr;
  isProcessingUpgrade = false;
}

void AIPlayerController::SellMogwickFromBase(Ref<MogwickEntity> creature) {
  if (!myBase || !BelongsTo(creature, *myBase)) return;
  // Read before the creature is removed and destroyed.
  const int price = creature->data.sellPrice;
  myBase->RemoveMogwick(creature);
  Destroy(creature->GetObject());
  money = SaturatingAdd(money, price);
  Log::Info("<color=green>{} sold mogwick for ${}</color>", Name(), price);
}

// True means that the interaction was made, not that the purchase succeeded; the cooldown starts
// in either case. When money is short the target is kept, and ShouldCollectMoney then saves for
// it. The target must not be null.
bool AIPlayerController::TryBuyTargetMogwick() {
  if (money < targetMogwickToBuy->data.sellPrice) return false;
  TryInteract();
  targetMogwickToBuy = nullptr;
  lastShoppingTime = Time::Now();
  return true;
}

void AIPlayerController::HandleShoppingState() {
  if (!targetMogwickToBuy) return ChangeAIState(AIState::Idle);
  if (!ArriveAt(targetMogwickToBuy)) return;
  ChangeAIState(TryBuyTargetMogwick() ? AIState::ReturnToBase : AIState::CollectingMoney);
}

// First home to sell, then to the carpet to buy.
void AIPlayerController::HandleUpgradingMogwickState() {
  if (mogwickToSell && myBase) {
    if (!ArriveAt(myBase)) return;
    // Emptying the field in the same step makes the next frame go on to the buying leg.
    SellMogwickFromBase(std::exchange(mogwickToSell, nullptr));
    return WalkTo(targetMogwickToBuy);
  }
  if (targetMogwickToBuy && !ArriveAt(targetMogwickToBuy)) return;
  const bool bought = targetMogwickToBuy && TryBuyTargetMogwick();
  // Only now, since the purchase still needed the target.
  ResetUpgradeProcess();
  ChangeAIState(bought ? AIState::ReturnToBase : AIState::Idle);
}

// Takes the first unlocked slot with money waiting, in slot order, and prefers its pad to the slot
// itself. With nothing to fetch, the base is the destination.
Ref<SceneObject> AIPlayerController::FindCollectableTarget() const {
  if (!myBase) return nullptr;
  for (const Ref<Slot>& slot : myBase->slots) {
    if (!slot || slot->isLocked || !slot->HoldsMogwick() || !slot->HasMoneyToCollect()) continue;
    const auto pad = slot->GetInChildren<GreenStand>(true);
    return pad ? pad->GetObject() : slot->GetObject();
  }
  return myBase->GetObject();
}

// Stepping on a pad is what collects; the interaction goes to whatever is nearest.
void AIPlayerController::HandleCollectingState() {
  // Looked up afresh in each frame, so the player moves on to the next slot once one has been
  // emptied. The walking is left to the regular path refresh.
  const auto target = FindCollectableTarget();
  if (!target) return ChangeAIState(AIState::Idle);
  currentTarget = target;
  if (!IsInInteractionRange(target)) return;
  StopNavigation();
  TryInteract();
  if (isCarrying) ChangeAIState(AIState::ReturnToBase);
}

void AIPlayerController::HandleCollectingMoneyState() {
  if (!myBase) return ChangeAIState(AIState::Idle);
  // OnEnterAIState has already sent the player home, so until it arrives there is nothing to do.
  if (!IsInInteractionRange(myBase->GetObject())) return;
  StopNavigation();
  TryInteract();
  ChangeAIState(AIState::Idle);
}

// Only reports the outcome by log and emoji; money, targets and behaviour stay untouched.
void AIPlayerController::ResultBuyMogwickAction(ResultBuyMogwick result, const std::string& mogwickName) {
  switch (result) {
    case ResultBuyMogwick::Success:
      Log::Info("AI {}: Mua {} thành công", playerName, mogwickName);
      return ShowSuccessEmoji();
    case ResultBuyMogwick::Failed:
      Log::Info("AI {}: Mua {} thất bại", playerName, mogwickName);
      return ShowFailureEmoji();
    case ResultBuyMogwick::NotEnoughMoney:
      Log::Info("AI {}: Không đủ tiền mua {}", playerName, mogwickName);
      return ShowFailureEmoji();
    case ResultBuyMogwick::NotEnoughSlots:
      Log::Info("AI {}: Không đủ slot cho {}", playerName, mogwickName);
      return ShowFailureEmoji();
  }
}

}  // namespace Kettlemoor::GamePlay

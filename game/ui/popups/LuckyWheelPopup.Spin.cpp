/*
 * Runs one spin of the lucky wheel, from the draw to the prize. StartSpin locks the buttons, then
 * StartWheelAnimation draws a slot by weight, keeps it in selectedRewardItem and turns the wheel
 * towards it. When the turn ends, OnSpinComplete takes that slot back, spends the free spin if one
 * was used, opens the reward popup and has GiveReward pay out. The draw alone decides the prize;
 * where the wheel stops is only compared with it and logged. isSpinning stays true from StartSpin
 * to OnSpinComplete and keeps a second spin from starting.
 */
#include "game/ui/popups/LuckyWheelPopup.h"
#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "app/gameplay/ePool.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/gameplay/utils/WeightedDraw.h"
#include "game/ui/Feedback.h"
#include "game/ui/items/ItemRewardLuckyWheel.h"
#include "game/ui/popups/RewardPopup.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor {
namespace {

constexpr float JITTER = 0.02f;  // Of a slot's angle.
constexpr Vec2 PRIZE_OFFSET{0, 10};
constexpr Vec2 PRIZE_RISE{0, 3};
constexpr float PRIZE_SCALE = 1;  // A creature's usual size, since it keeps this one in the base and the pool.

// A skin that is already unlocked is only logged, so winning it again changes no saved data.
void UnlockSkinCharacter(int skinId) {
  if (GameData::I()->IsSkinUnlocked(skinId)) return Log::Info("Skin ID {} already unlocked", skinId);
  GameData::I()->UnlockSkin(skinId);
  Log::Info("🎉 Unlocked skin with ID: {} from Lucky Wheel!", skinId);
}

// Position, rotation and scale are set first, because a pooled creature may still have those of
// its last use. It then grows and moves to the goal at the same time: a destination at (2, 5)
// gives a goal of (2, 15) and a start at (2, 12).
void AnimateMogwickSpawn(const Ref<SceneObject>& creature, const SceneObject& destination) {
  const Vec2 goal = destination.Position() + PRIZE_OFFSET;
  creature->SetPosition(goal - PRIZE_RISE);
  creature->SetRotation(0);
  creature->SetLocalScale(0);
  Tweens::NewSequence(creature)
      .Append(Tweens::Scale(creature, PRIZE_SCALE, 0.5f).SetEase(Ease::OutBack))
      .Join(Tweens::Move(creature, goal, 0.6f).SetEase(Ease::OutQuart));
}

// It waits by the wheel, free for whoever comes first.
void SpawnFreeMogwickToPlayerBase(int id) {
  // The checks all come before the entity is placed or given a creature, so a failed one has
  // nothing to undo but the loan from the pool.
  if (!GameController::I()->GetLocalPlayer()) return Log::Error("Cannot get local player!");
  auto record = GameConfig::I()->mogwickDatas.GetMogwickById(id);
  if (!record) return Log::Error("Cannot find MogwickData with ID: {}", id);
  const auto entity = PoolServer::I()->Pool<MogwickEntity>(ToText(ePool::MogwickEntity));
  if (!entity) return Log::Error("Failed to get MogwickEntity from pool!");
  // Setup gets one attempt. An entity that is still incomplete after it goes back to the pool
  // instead of being used half built.
  if (!entity->IsProperlySetup()) entity->AutoSetupComponents();
  if (!entity->IsProperlySetup()) {
    Log::Error("Failed to setup MogwickEntity!");
    return PoolServer::I()->ReturnPool(entity);
  }

  AnimateMogwickSpawn(entity->GetObject(), *GameController::I()->luckyWheelSpawnPoint);
  entity->ChangeMogwick(*record);
  // The cost has to be zero before Initialize gets the record, since this creature is a prize.
  record->baseCost = 0;
  entity->Initialize(*record);
  entity->StartRewardState();
  Log::Info("🎉 Successfully spawned free {} at player position!", record->mogwickName);
}

void UnlockMogwick(int id) {
  // Owning the creature skips only the unlock. The spawn below runs in both cases, so a repeated
  // win still brings a free one.
  if (GameData::I()->IsMogwickUnlocked(id)) {
    Log::Info("Mogwick ID {} already unlocked", id);
  } else {
    GameData::I()->UnlockMogwick(id);
    Log::Info("🎉 Unlocked mogwick with ID: {} from Lucky Wheel!", id);
  }
  SpawnFreeMogwickToPlayerBase(id);
}

}  // namespace

// Returns a slot index. With no slots it returns 0, which is not a valid index then, so a caller
// has to check the slot count first, as StartSpin does.
int LuckyWheelPopup::GetWeightedRandomIndex() const {
  if (SlotCount() == 0) {
    Log::Warning("No reward items available for weighted random!");
    return 0;
  }
  // The two lists grow in step, so a position in weights leads back to a slot. Percentages of 0,
  // 20 and 30 give indices {1, 2} and weights {20, 30}, and a draw of position 1 means slot 2.
  std::vector<int> indices;
  std::vector<float> weights;
  for (int i = 0; i < SlotCount(); ++i) {
    if (rewardLuckyWheelItems[i]->percentage <= 0) continue;
    indices.push_back(i);
    weights.push_back(rewardLuckyWheelItems[i]->percentage);
  }
  if (indices.empty()) {
    Log::Warning("No items with percentage > 0, using equal probability for all items!");
    // The upper bound is exclusive, which keeps the result a valid slot index.
    return Random::Range(0, SlotCount());
  }
  return indices.size() == 1 ? indices.front() : indices[DrawWeightedIndex(weights)];
}

void LuckyWheelPopup::StartSpin(bool isFree) {
  if (isSpinning || SlotCount() == 0) return;
  isSpinning = true;
  // Remembered until the wheel stops, because the free spin is not spent before OnSpinComplete.
  isFreeSpin_ = isFree;
  btnSpin->SetInteractable(false);
  btnSpinAds->SetInteractable(false);
  txtStateSpin->SetText("Spinning...");
  StartWheelAnimation();
}

void LuckyWheelPopup::StartWheelAnimation() {
  const int index = GetWeightedRandomIndex();
  // The prize is fixed here, before the wheel moves.
  selectedRewardItem = rewardLuckyWheelItems[index];
  // The + 1 makes maxSpins itself possible: 3 and 5 give 3, 4 or 5 whole turns.
  const int turns = Random::Range(minSpins, maxSpins + 1);
  // The jitter varies the stopping point but stays far inside the slot. With 8 slots of 45° it is
  // at most 0.9° either way. Slot 3 then lies at 150 - 135 = 15° and needs 75° to reach the needle
  // at 90°, so with 4 turns the target is 1440 + 75 = 1515°, give or take 0.9°.
  const float maxJitter = JITTER * 360 / static_cast<float>(SlotCount());
  const float target =
      360.0f * static_cast<float>(turns) + RotationToNeedle(index) + Random::Range(-maxJitter, maxJitter);

  Log::Info("Selected Item: {} ({})", index, ToText(selectedRewardItem->rewardLuckyWheelType));
  Log::Info("Initial Wheel: {}°, Item Actual: {}°, Needle: {}°", Fixed(FIRST_SLOT_ANGLE, 1),
            Fixed(SlotAngle(index, SlotCount()), 1), Fixed(NEEDLE_ANGLE, 1));
  Log::Info("Rotation Needed: {}°, Final Angle: {}°", Fixed(RotationToNeedle(index), 1), Fixed(target, 1));
  TurnWheel(target, {this, &LuckyWheelPopup::OnSpinComplete}).SetEase(spinCurve);
}

Tween LuckyWheelPopup::TurnWheel(float degrees, Action<> onComplete) {
  // The target is several full turns, so the rotation must not be reduced to the shortest way
  // round. The tween is kept in spinSequence so that OnDisable can kill it.
  spinSequence = Tweens::Rotate(wheelContainer, degrees, spinDuration, Tweens::RotateMode::Beyond360);
  StartSpinSounds();
  return spinSequence.OnComplete(std::move(onComplete));
}

void LuckyWheelPopup::StartSpinSounds() {
  // Ends an earlier run of ticks, so that two never overlap.
  StopSpinSounds();
  const int count = FloorToInt(spinDuration / soundInterval);
  const Sequence ticks = Tweens::NewSequence(this);
  for (int i = 0; i < count; ++i) {
    // There is no gap before the first tick, so it plays as the wheel starts. A 3 s spin with 0.2
    // s between ticks gets 15 of them, the last at 2.8 s.
    if (i > 0) ticks.AppendInterval(soundInterval);
    ticks.AppendCallback({this, &LuckyWheelPopup::PlaySpinSound});
  }
  soundSequence = ticks;
  Log::Info("Created spin sound sequence with {} sounds, interval: {}s", count, ToText(soundInterval));
}

void LuckyWheelPopup::PlaySpinSound() {
  // A sound that fails with a standard exception is logged here and does not disturb the tween
  // that made the call.
  try {
    AudioController::PlaySound(AudioEvent::SFX_LUCKYSPIN_ACTIVE);
  } catch (const std::exception& error) {
    Log::Warning("LuckyWheelPopup: Failed to play spin sound: {}", error.what());
  }
}

void LuckyWheelPopup::OnSpinComplete() {
  StopSpinSounds();
  isSpinning = false;
  // Taking the slot out also clears the field, so one draw cannot be paid twice.
  const Ref<ItemRewardLuckyWheel> prize = std::exchange(selectedRewardItem, nullptr);
  if (!prize) {
    Log::Error("LuckyWheelPopup: No reward item was selected!");
    return UpdateUI();
  }
  CheckNeedle(prize);
  // Opened before the free spin is spent and alive until the method returns, so its scope covers
  // both that and the prize.
  const GameData::Transaction transaction;
  // A spin earned with an ad was already counted in OnSpinAdsClick, before the wheel started.
  if (isFreeSpin_) UseUpFreeSpin();
  UpdateUI();

  // The prize is captured by value, which keeps the slot's Ref alive for as long as the callback
  // is.
  const auto announce = [prize](Ref<RewardPopup> popup) {
    popup->SetupReward(prize->rewardLuckyWheelType, prize->value, prize->icon->GetSprite(), std::nullopt);
  };
  const auto closeWheel = [this](Ref<RewardPopup>) {
    // The wheel may have been closed by the time this runs, and then there is nothing left to
    // close.
    if (IsActiveAndEnabled()) ClosePopup<LuckyWheelPopup>();
  };
  UISystem::I()->ShowPanel<RewardPopup>(announce, {this, closeWheel});
  GiveReward(prize);
}

// On a tie the lower index wins, as min_element returns the first smallest element.
int LuckyWheelPopup::SlotNearestToNeedle() const {
  const auto distance = [this](const auto& slot) { return Distance(slot->Position(), NeedlePosition->Position()); };
  return static_cast<int>(std::ranges::min_element(rewardLuckyWheelItems, {}, distance) -
                          rewardLuckyWheelItems.begin());
}

// Only writes to the log. A mismatch does not change what is paid, which is still the drawn slot.
void LuckyWheelPopup::CheckNeedle(const Ref<ItemRewardLuckyWheel>& prize) const {
  const auto drawn = std::ranges::find(rewardLuckyWheelItems, prize) - rewardLuckyWheelItems.begin();
  const int nearest = SlotNearestToNeedle();
  Log::Info("=== SPIN RESULT DEBUG ===");
  Log::Info("Selected by Weight: Index {} - {}", drawn, ToText(prize->rewardLuckyWheelType));
  Log::Info("Closest to Needle: Index {} - {}", nearest, ToText(rewardLuckyWheelItems[nearest]->rewardLuckyWheelType));
  Log::Info("Match: {}", ToText(drawn == nearest));
  if (drawn != nearest) Log::Warning("⚠️ MISMATCH! Wheel animation doesn't match selected item!");
}

void LuckyWheelPopup::GiveReward(Ref<ItemRewardLuckyWheel> item) {
  const RewardLuckyWheelType type = item->rewardLuckyWheelType;
  const int value = item->value;
  const auto announce = [&](std::string toast, const std::string& logLine) {
    ShowToast(std::move(toast), ToastItemType::Success);
    Log::Info(logLine);
  };
  const auto raiseEvent = [&] { DispatchEvent(this, GameEvent::LUCKYWHEEL_SPIN_COMPLETE, type); };

  AudioController::PlaySound(AudioEvent::SFX_LUCKYSPIN_PRIZE);
  Log::Error("{} {}", value, ToText(type));
  switch (type) {
    case RewardLuckyWheelType::Skin:
      UnlockSkinCharacter(value);
      announce("Received Skin itemReward!", fmt::format("Received Skin itemReward with ID: {}!", value));
      return raiseEvent();
    case RewardLuckyWheelType::Cash:
      CurrencyManager::I()->AddCurrency(CurrencyType::Money, value);
      announce(
          "Received " + CurrencyManager::I()->FormatCurrency(CurrencyType::Money, static_cast<float>(value)) + " Cash!",
          fmt::format("Received {} Cash!", value));
      return raiseEvent();
    case RewardLuckyWheelType::Diamond: {
      CurrencyManager::I()->AddCurrency(CurrencyType::Money, value);
      const std::string message = fmt::format("Received {} Bonus Cash!", value);
      announce(message, message);
      return raiseEvent();
    }
    case RewardLuckyWheelType::Mogwick:
      // The event goes out before the creature is unlocked and spawned, while the skin and cash
      // cases raise it last. Listeners must not expect the new creature to be there yet.
      raiseEvent();
      UnlockMogwick(value);
      return announce("Received Mogwick itemReward!", fmt::format("Received mogwick itemReward with ID: {}!", value));
    default:
      Log::Info("Received mystery itemReward!");
  }
}

}  // namespace Kettlemoor

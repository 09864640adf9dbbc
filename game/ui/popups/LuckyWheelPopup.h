#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

class ItemRewardLuckyWheel;
struct LuckyWheelData;

// The lucky wheel: a free spin after each cooldown, and a few more a day for ads. The prize is drawn by weight before
// the wheel moves, and the wheel is then turned to it.
class LuckyWheelPopup : public Popup {
 public:
  // Degrees, anticlockwise from the right. The slots follow the first one clockwise.
  static constexpr float FIRST_SLOT_ANGLE = 150;
  static constexpr float NEEDLE_ANGLE = 90;
  static float SlotAngle(int index, int slotCount) { return FIRST_SLOT_ANGLE - 360.0f / slotCount * index; }

  void OnSpinClick();
  void OnSpinAdsClick();
  using Popup::ClosePopup;
  void ClosePopup();

  bool IsSpinning() const { return isSpinning; }
  bool CanUseAdsSpin() const { return adsSpinCount < maxAdSpinPerDay; }
  int GetWeightedRandomIndex() const;

  // For developers. The spins grant their prize.
  void ReloadRemoteConfigData();
  void DebugResetSpinAvailability();
  void DebugResetAdsSpinData();
  void DebugForceCooldown();
  void DebugForceUpdateVisuals();
  void DebugTestSpecificSpin();
  void DebugTestCorrectedSpin();
  void DebugSpinToItem0() { DebugSpinTo(0); }
  void DebugSpinToLastItem() { DebugSpinTo(SlotCount() - 1); }
  void DebugShowAdsSpinStatus() const;
  void DebugShowPercentages() const;
  void DebugWheelSetup() const;
  void DebugAutoCalibrateWheel() const;
  void DebugTest3hNeedle() const { LogSlotAngles(SlotCount()); }
  void DebugTestCounterClockwise() const { LogSlotAngles(std::min(SlotCount(), 8)); }
  void DebugTestWeightedRandom() const;

  Ref<SceneObject> wheelContainer, NeedlePosition;
  Ref<Button> btnSpin, btnSpinAds, btnBack, btnClose;
  Ref<Label> txtStateSpin;
  std::vector<Ref<ItemRewardLuckyWheel>> rewardLuckyWheelItems;  // In slot order.

  Curve spinCurve = Curve::EaseInOut(0, 0, 1, 1);
  float spinDuration = 3;
  int minSpins = 3, maxSpins = 5;  // Whole turns.
  float soundInterval = 0.2f;
  // A remote section that lists wheels replaces these two.
  float CoolDownFreeSpin = 10;
  int maxAdSpinPerDay = 3;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  int SlotCount() const { return static_cast<int>(rewardLuckyWheelItems.size()); }
  float RotationToNeedle(int index) const { return NEEDLE_ANGLE - SlotAngle(index, SlotCount()); }

  // The prizes on offer.
  void InitializeWheel();
  void GetSpinWheelId();
  void LoadDataFromRemoteConfig();
  void ApplyRemoteConfigData(const LuckyWheelData& wheelData);
  float TotalPercentage() const;
  void ValidatePercentages() const;
  void RefreshSlotViews();

  // Who may spin.
  void CheckSpinAvailability();
  void ResetSpinAvailability();
  void UseUpFreeSpin();
  double CooldownLeft() const;
  void CheckAdsSpinAvailability();
  void ResetAdsSpinData();
  void IncrementAdsSpinCount();
  void SetupButtons();
  void UpdateCountdown();
  void UpdateUI();

  // A spin.
  void StartSpin(bool isFree);
  void StartWheelAnimation();
  Tween TurnWheel(float degrees, Action<> onComplete);
  void StartSpinSounds();
  void PlaySpinSound();
  void StopSpinSounds() { soundSequence.Kill(); }
  void OnSpinComplete();
  int SlotNearestToNeedle() const;
  void CheckNeedle(const Ref<ItemRewardLuckyWheel>& prize) const;
  void GiveReward(Ref<ItemRewardLuckyWheel> item);

  int FirstMogwickSlot() const;
  void DebugSpinTo(int index, bool logResult = false);
  void LogSlotAngles(int count) const;

  int spinWheelId = 0;
  Tween spinSequence, soundSequence;
  bool isSpinning = false;
  bool isFreeSpin_ = false;
  Ref<ItemRewardLuckyWheel> selectedRewardItem;

  bool isSpinAvailable = true;
  DateTime lastSpinTime;  // UTC, so that a change of zone leaves the cooldown alone.
  int adsSpinCount = 0;
  DateTime adsSpinDate;
};

Ref<SceneObject> MakeLuckyWheelPopup();

}  // namespace Kettlemoor

/*
 * Test helpers for the lucky wheel: some change its state or spin it to a chosen slot, the others
 * write its setup to the log. Those that change spin data call `UpdateUI` before they log, so the
 * screen and the report agree. The test spin goes through `TurnWheel` and `OnSpinComplete`, while
 * the const methods just read, and most of them stop early on a wheel without slots.
 */
#include "game/ui/popups/LuckyWheelPopup.h"
#include "engine/platform/Log.h"
#include "game/ui/items/ItemRewardLuckyWheel.h"

namespace Kettlemoor {
namespace {

// Three full turns, 3 * 360, so the wheel visibly spins but the slot it stops at depends on the
// rest of the angle alone.
constexpr float TEST_TURNS_DEGREES = 1080;
constexpr int TEST_DRAWS = 1000;

std::string Describe(int index, const ItemRewardLuckyWheel& slot) {
  return fmt::format("Item {}: {} (Value: {})", index, ToText(slot.rewardLuckyWheelType), slot.value);
}

std::string Day(DateTime time) { return time.Format("yyyy-MM-dd"); }

}  // namespace

void LuckyWheelPopup::DebugResetSpinAvailability() {
  ResetSpinAvailability();
  UpdateUI();
  Log::Info("Spin availability reset!");
}

void LuckyWheelPopup::DebugResetAdsSpinData() {
  ResetAdsSpinData();
  UpdateUI();
  Log::Info("Ads spin data reset! Count: {}, Date: {}", adsSpinCount, Day(adsSpinDate));
}

// Uses up the free spin without turning the wheel or choosing a prize.
void LuckyWheelPopup::DebugForceCooldown() {
  UseUpFreeSpin();
  UpdateUI();
  Log::Info("Forced cooldown!");
}

void LuckyWheelPopup::DebugForceUpdateVisuals() {
  if (SlotCount() == 0) return Log::Info("No reward items to update!");
  for (int i = 0; i < SlotCount(); ++i) {
    rewardLuckyWheelItems[i]->UpdateVisual();
    Log::Info("Updated visual for " + Describe(i, *rewardLuckyWheelItems[i]));
  }
  Log::Info("Force updated all item visuals!");
}

void LuckyWheelPopup::DebugTestSpecificSpin() { DebugSpinTo(FirstMogwickSlot(), true); }

void LuckyWheelPopup::DebugTestCorrectedSpin() { DebugSpinTo(FirstMogwickSlot()); }

// Without such a slot the search ends at `end()`, so the result equals `SlotCount()`, an index
// that `DebugSpinTo` turns away.
int LuckyWheelPopup::FirstMogwickSlot() const {
  const auto slot = std::ranges::find(rewardLuckyWheelItems, RewardLuckyWheelType::Mogwick,
                                      &ItemRewardLuckyWheel::rewardLuckyWheelType);
  return static_cast<int>(slot - rewardLuckyWheelItems.begin());
}

// Prepares the state by hand in place of a random draw. A spin under way is left alone, since its
// callback reads `selectedRewardItem` at the end and would find the wrong slot. `isSpinning` is
// set before the turn begins, so a second call in the meantime is refused.
void LuckyWheelPopup::DebugSpinTo(int index, bool logResult) {
  if (isSpinning || index < 0 || index >= SlotCount()) return;
  selectedRewardItem = rewardLuckyWheelItems[index];
  isSpinning = true;
  isFreeSpin_ = false;
  TurnWheel(TEST_TURNS_DEGREES + RotationToNeedle(index), [this, logResult] {
    if (logResult) Log::Info("Spin completed! Selected: {}", ToText(selectedRewardItem->rewardLuckyWheelType));
    OnSpinComplete();
  });
}

// Both dates are printed because the count goes with `adsSpinDate`, which need not be today. With
// 2 of 5 used, 3 remain.
void LuckyWheelPopup::DebugShowAdsSpinStatus() const {
  Log::Info("=== ADS SPIN STATUS ===");
  Log::Info("Current Date: {}", Day(DateTime::Now()));
  Log::Info("Ads Spin Date: {}", Day(adsSpinDate));
  Log::Info("Ads Spin Count: {}/{}", adsSpinCount, maxAdSpinPerDay);
  Log::Info("Can Use Ads Spin: {}", ToText(CanUseAdsSpin()));
  Log::Info("Remaining Spins: {}", maxAdSpinPerDay - adsSpinCount);
}

void LuckyWheelPopup::DebugShowPercentages() const {
  if (SlotCount() == 0) return Log::Info("No reward items to show!");
  std::string report = "Lucky Wheel Item Percentages:\n";
  for (int i = 0; i < SlotCount(); ++i) {
    const ItemRewardLuckyWheel& slot = *rewardLuckyWheelItems[i];
    report += fmt::format("{} - {}%\n", Describe(i, slot), Fixed(slot.percentage, 1));
  }
  Log::Info("{}Total: {}%", report, Fixed(TotalPercentage(), 1));
}

// The expected angle is counted from slot 0: eight slots give a step of 45°, so slot 3 is listed
// at 135°. `NeedlePosition` must be set, as it is used here without a test.
void LuckyWheelPopup::DebugWheelSetup() const {
  if (SlotCount() == 0) return Log::Info("No reward items!");
  const float step = 360.0f / static_cast<float>(SlotCount());
  const Vec2 needle = NeedlePosition->Position();
  Log::Info("Items: {}, Angle per item: {}°, Needle: {}", SlotCount(), Fixed(step, 1), ToText(needle));
  for (int i = 0; i < SlotCount(); ++i) {
    const ItemRewardLuckyWheel& slot = *rewardLuckyWheelItems[i];
    Log::Info("Item {}: Position {}, Expected angle: {}°, Distance to needle: {}, {}%", i, ToText(slot.Position()),
              Fixed(step * static_cast<float>(i), 1), Fixed(Distance(slot.Position(), needle), 1),
              Fixed(slot.percentage, 1));
  }
}

// Turns nothing despite its name; it logs how far the wheel's angle is from that of the slot
// nearest the needle. The difference is not wrapped, so 350° against 10° reads as 340°.
void LuckyWheelPopup::DebugAutoCalibrateWheel() const {
  if (SlotCount() == 0 || !NeedlePosition) return Log::Info("Cannot calibrate: missing components!");
  const int nearest = SlotNearestToNeedle();
  const float wheelAngle = wheelContainer->LocalRotation();
  const float slotAngle = SlotAngle(nearest, SlotCount());
  Log::Info("Nearest to the needle: Item {}, Wheel: {}°, Item: {}°, Difference: {}°", nearest, Fixed(wheelAngle, 1),
            Fixed(slotAngle, 1), Fixed(wheelAngle - slotAngle, 1));
}

// `count` limits the lines printed, while the spacing still follows from the full number of slots.
void LuckyWheelPopup::LogSlotAngles(int count) const {
  for (int i = 0; i < count; ++i) {
    Log::Info("Item {}: {}°, Needle: {}°, Rotation: {}°", i, Fixed(SlotAngle(i, SlotCount()), 1),
              Fixed(NEEDLE_ANGLE, 1), Fixed(RotationToNeedle(i), 1));
  }
}

// Draws 1000 times and sets the share of wins beside the share of weight. Weights are measured
// against their total, so they need not add up to 100: a weight of 24 in a total of 120 is
// expected at 20%, and 210 wins are reported as 21%. A total of 0 gives an expected 0% instead of
// a division by zero.
void LuckyWheelPopup::DebugTestWeightedRandom() const {
  if (SlotCount() == 0) return Log::Info("No reward items!");
  std::vector<int> wins(SlotCount());
  for (int draw = 0; draw < TEST_DRAWS; ++draw) ++wins[GetWeightedRandomIndex()];

  const float total = TotalPercentage();
  std::string report = fmt::format("Weighted Random Test Results ({} spins):\n", TEST_DRAWS);
  for (int i = 0; i < SlotCount(); ++i) {
    const float weight = rewardLuckyWheelItems[i]->percentage;
    report +=
        fmt::format("Item {}: Weight {}, Expected {}%, Actual {}% ({})\n", i, Fixed(weight, 1),
                    Fixed(total > 0 ? 100 * weight / total : 0, 1), Fixed(100.0 * wins[i] / TEST_DRAWS, 1), wins[i]);
  }
  Log::Info(report);
}

}  // namespace Kettlemoor

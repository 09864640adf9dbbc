/*
 * Decides which prizes the lucky wheel offers and who may spin it. On opening, OnEnable loads the
 * remote settings for the wheel the player has reached, then restores the free spin's cooldown and
 * the day's count of ad spins from GameData. Those two checks fill the fields that UpdateUI turns
 * into button states and text, while OnUpdate counts the cooldown down until the free spin
 * returns. Changes to either allowance are written to the fields and to GameData together, so that
 * the next opening finds the same state.
 */
#include "game/ui/popups/LuckyWheelPopup.h"

#include <charconv>

#include "app/monitor/GameData.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ui/Feedback.h"
#include "game/ui/items/ItemRewardLuckyWheel.h"
#include "game/ui/popups/RewardPopup.h"

namespace Kettlemoor {
namespace {

constexpr int WHEEL_KEYS[] = {26, 126, 1026};  // Collecting one of these creatures opens wheel 1, 2 or 3.
constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";

// A saved time is a 64-bit number: UTC ticks in the low 62 bits, under a flag.
constexpr int64_t TICKS_MASK = (int64_t{1} << 62) - 1;
constexpr int64_t LOCAL_TIME_FLAG = std::numeric_limits<int64_t>::min();

// The flag is the sign bit, so the saved text is a negative number: 5 ticks become
// "-9223372036854775803", and the mask in DecodeTime turns that back into 5.
std::string EncodeTime(DateTime utc) { return std::to_string(utc.ticks | LOCAL_TIME_FLAG); }

std::optional<DateTime> DecodeTime(std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const DateTime time{number & TICKS_MASK};
  // The whole text has to be a number. For "2024-01-05" the parser stops after 2024, so the result
  // is empty and the caller can try the text as a date. The upper limit rejects numbers beyond the
  // year 9999.
  const bool valid = error == std::errc{} && end == text.data() + text.size() && time < DateTime::From(10'000, 1, 1);
  return valid ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  for (const char* pattern : {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "MM/dd/yyyy HH:mm:ss"}) {
    if (const auto time = DateTime::Parse(Trimmed(text), pattern)) return time;
  }
  return std::nullopt;
}

// The zone offset is the difference between the two clocks, rounded because they are read a moment
// apart. In a zone 7 hours ahead of UTC it is -25200 s, so 19:00 becomes 12:00.
DateTime ToUtc(DateTime local) {
  return local.AddSeconds(std::round(DateTime::UtcNow().SecondsSince(DateTime::Now())));
}

// Hours appear only from 3600 s on: 125.9 gives "02:05" and 3725 gives "01:02:05".
std::string FormatCountdown(double seconds) {
  const int whole = FloorToInt(seconds);
  const std::string rest = Padded(whole / 60 % 60, 2) + ":" + Padded(whole % 60, 2);
  return whole >= 3600 ? Padded(whole / 3600 % 24, 2) + ":" + rest : rest;
}

}  // namespace

void LuckyWheelPopup::OnEnable() {
  ShowPopup();
  // The settings come first because the cooldown check below needs the CoolDownFreeSpin they may
  // replace. UpdateUI comes last, as it shows what both checks found.
  InitializeWheel();
  SetupButtons();
  CheckSpinAvailability();
  CheckAdsSpinAvailability();
  UpdateUI();
}

void LuckyWheelPopup::OnStart() {
  for (const Ref<Button>& button : {btnBack, btnClose}) button->onClick.Add(this, [this] { ClosePopup(); });
}

void LuckyWheelPopup::OnUpdate() {
  if (!isSpinAvailable) UpdateCountdown();
}

void LuckyWheelPopup::OnDisable() {
  Popup::OnDisable();
  ShowPlayBanner();
  // Both tweens call back into this popup, so neither may run on after it closes. Clearing the
  // spin state lets the next opening start fresh.
  spinSequence.Kill();
  StopSpinSounds();
  Tweens::Kill(wheelContainer);
  isSpinning = false;
  selectedRewardItem = nullptr;
}

void LuckyWheelPopup::ClosePopup() {
  // Refused while the wheel turns, since the prize is only paid when it stops.
  if (!isSpinning) ClosePopup<LuckyWheelPopup>();
}

void LuckyWheelPopup::InitializeWheel() {
  if (rewardLuckyWheelItems.empty()) return Log::Error("Reward items not assigned!");
  LoadDataFromRemoteConfig();
  ValidatePercentages();
  RefreshSlotViews();
}

void LuckyWheelPopup::ReloadRemoteConfigData() {
  InitializeWheel();
  Log::Info("LuckyWheelPopup: Remote config data reloaded successfully!");
}

// Searches from the highest key down, so the best creature owned decides alone: having only 1026
// gives wheel 3, and having none of them gives 0.
void LuckyWheelPopup::GetSpinWheelId() {
  spinWheelId = std::size(WHEEL_KEYS);
  while (spinWheelId > 0 && !GameData::I()->IsMogwickUnlocked(WHEEL_KEYS[spinWheelId - 1])) --spinWheelId;
}

void LuckyWheelPopup::LoadDataFromRemoteConfig() {
  GetSpinWheelId();
  if (const auto config = LuckWheelRemoteConfig::Instance(); config->luckyWheelDatas) {
    // Both limits are taken before a wheel is looked for, so they apply even when none has the
    // right id.
    CoolDownFreeSpin = config->cooldownTime;
    maxAdSpinPerDay = config->maxAdsSpinsPerDay;
    for (const std::optional<LuckyWheelData>& wheel : *config->luckyWheelDatas) {
      // Empty entries are skipped, and the first wheel with the right id is used.
      if (!wheel || wheel->idSpinWheel != spinWheelId) continue;
      ApplyRemoteConfigData(*wheel);
      return Log::Info("LuckyWheelPopup: Successfully loaded remote config data for spinWheelId: {}", spinWheelId);
    }
  }
  Log::Warning("LuckyWheelPopup: No LuckyWheelData found with spinWheelId: {}, using default values", spinWheelId);
}

void LuckyWheelPopup::ApplyRemoteConfigData(const LuckyWheelData& wheelData) {
  if (!wheelData.itemRewardLuckyWheels) return Log::Warning("LuckyWheelPopup: Invalid wheel data or reward items");
  const auto& prizes = *wheelData.itemRewardLuckyWheels;
  const int count = static_cast<int>(prizes.size());
  // Prizes and slots are paired by position up to the shorter list. With 6 prizes for 8 slots,
  // slots 6 and 7 keep the values they had, and so does a slot whose prize is empty.
  for (int i = 0; i < std::min(count, SlotCount()); ++i) {
    if (!prizes[i]) continue;
    rewardLuckyWheelItems[i]->SetPrize(*prizes[i]);
    Log::Info("LuckyWheelPopup: Applied remote data to item {}: Type={}, Value={}, Percentage={}%", i,
              ToText(prizes[i]->rewardLuckyWheelType), prizes[i]->value, ToText(prizes[i]->percentage));
  }
  if (count < SlotCount()) {
    Log::Warning(
        "LuckyWheelPopup: Remote config has {} items but UI has {} items. Some UI items will use default values.",
        count, SlotCount());
  } else if (count > SlotCount()) {
    Log::Warning(
        "LuckyWheelPopup: Remote config has {} items but UI only supports {} items. Some remote data will be ignored.",
        count, SlotCount());
  }
}

float LuckyWheelPopup::TotalPercentage() const {
  float total = 0;
  for (const auto& slot : rewardLuckyWheelItems) total += slot->percentage;
  return total;
}

// Only a warning: when no slot has a percentage above zero, GetWeightedRandomIndex gives them all
// an equal chance.
void LuckyWheelPopup::ValidatePercentages() const {
  if (const float total = TotalPercentage(); total <= 0) {
    Log::Warning("LuckyWheel: Total percentage is {}%. Consider adjusting item percentages.", Fixed(total, 1));
  }
}

void LuckyWheelPopup::RefreshSlotViews() {
  for (const auto& slot : rewardLuckyWheelItems) slot->UpdateVisual();
}

// The saved time matters only while the saved flag says the free spin is used up. A missing or
// unreadable time grants the spin, as there is nothing to count the wait from.
void LuckyWheelPopup::CheckSpinAvailability() {
  isSpinAvailable = GameData::I()->IsSpinAvailable();
  if (isSpinAvailable) return;
  const std::string saved = GameData::I()->LastSpinTime();
  if (saved.empty()) return ResetSpinAvailability();

  if (const auto utc = DecodeTime(saved)) {
    lastSpinTime = *utc;
  } else if (const auto local = ParseDateTime(saved)) {
    lastSpinTime = ToUtc(*local);
    // Saved again in the encoded form, so the next opening reads it through DecodeTime and needs
    // no zone conversion.
    GameData::I()->SetLastSpinTime(EncodeTime(lastSpinTime));
  } else {
    Log::Warning("LuckyWheelPopup: Error parsing last spin time: Invalid time format. Resetting...");
    return ResetSpinAvailability();
  }
  // A time in the future would make the wait longer than the cooldown. Starting again from now
  // limits it to CoolDownFreeSpin.
  if (lastSpinTime > DateTime::UtcNow()) {
    Log::Alert("The clock is set to before the last free spin, so the wait for the next one starts now.");
    UseUpFreeSpin();
  }
  if (CooldownLeft() <= 0) ResetSpinAvailability();
}

void LuckyWheelPopup::ResetSpinAvailability() {
  isSpinAvailable = true;
  GameData::I()->SetIsSpinAvailable(true);
}

void LuckyWheelPopup::UseUpFreeSpin() {
  isSpinAvailable = false;
  lastSpinTime = DateTime::UtcNow();
  GameData::I()->SetIsSpinAvailable(false);
  GameData::I()->SetLastSpinTime(EncodeTime(lastSpinTime));
}

// In seconds, and zero or less once the wait is over: with a cooldown of 10 and a spin 4 s ago, 6
// are left.
double LuckyWheelPopup::CooldownLeft() const {
  return CoolDownFreeSpin - DateTime::UtcNow().SecondsSince(lastSpinTime);
}

// Ad spins go by the local calendar day, not by elapsed time: one used at 23:59 no longer counts
// at 00:00. A date that cannot be read also starts a new count, while a saved date later than
// today leaves the count as it is.
void LuckyWheelPopup::CheckAdsSpinAvailability() {
  adsSpinCount = GameData::I()->AdsSpinCount();
  const DateTime today = DateTime::Now().Date();
  if (GameData::I()->AdsSpinDate().empty()) GameData::I()->SetAdsSpinDate(today.Format(DATE_FORMAT));
  const auto saved = ParseDateTime(GameData::I()->AdsSpinDate());
  if (!saved || today > saved->Date()) return ResetAdsSpinData();
  adsSpinDate = saved->Date();
}

void LuckyWheelPopup::ResetAdsSpinData() {
  adsSpinCount = 0;
  adsSpinDate = DateTime::Now().Date();
  GameData::I()->SetAdsSpinCount(adsSpinCount);
  GameData::I()->SetAdsSpinDate(adsSpinDate.Format(DATE_FORMAT));
}

void LuckyWheelPopup::IncrementAdsSpinCount() { GameData::I()->SetAdsSpinCount(++adsSpinCount); }

void LuckyWheelPopup::SetupButtons() {
  // OnEnable comes here on each opening. Without the clearing, handlers would pile up and one
  // click would run several.
  btnSpin->onClick.Clear();
  btnSpin->onClick.Add(this, &LuckyWheelPopup::OnSpinClick);
  btnSpinAds->onClick.Clear();
  btnSpinAds->onClick.Add(this, &LuckyWheelPopup::OnSpinAdsClick);
}

void LuckyWheelPopup::OnSpinClick() {
  if (isSpinning || !isSpinAvailable) return;
  StartSpin(true);
  // Has to be set before the wheel stops, because OnSpinComplete opens the RewardPopup. A spin
  // earned with an ad sets it to false instead.
  RewardPopup::isShowInterAd() = true;
}

void LuckyWheelPopup::OnSpinAdsClick() {
  if (isSpinning) return;
  if (!CanUseAdsSpin()) return ShowToast("You have used all 3 ads spins for today!", ToastItemType::Warning);
  // The count goes up in this callback and not on the click, so a click alone uses up none of the
  // day's spins.
  const auto spin = [this] {
    IncrementAdsSpinCount();
    Log::Info("Watching ads for free spin... (Used {}/{} today)", adsSpinCount, maxAdSpinPerDay);
    StartSpin(false);
    RewardPopup::isShowInterAd() = false;
  };
  WatchRewardedAd(TrackingParamCustom::Location::lucky_wheel_popup, {this, spin});
}

void LuckyWheelPopup::UpdateCountdown() {
  if (const double left = CooldownLeft(); left > 0) return txtStateSpin->SetText(FormatCountdown(left));
  // Making the spin available also ends the countdown, since OnUpdate only calls this while it is
  // not.
  ResetSpinAvailability();
  UpdateUI();
}

void LuckyWheelPopup::UpdateUI() {
  // Availability can return in the middle of an ad spin, so isSpinning is tested as well and the
  // button stays locked until the wheel stops.
  btnSpin->SetInteractable(isSpinAvailable && !isSpinning);
  btnSpinAds->GetObject()->SetActive(!isSpinAvailable);
  // The ad button is hidden in this case, so its label needs no update. Otherwise the state text
  // is left to UpdateCountdown.
  if (isSpinAvailable) return txtStateSpin->SetText(isSpinning ? "Spinning..." : "Ready");
  btnSpinAds->SetInteractable(!isSpinning && CanUseAdsSpin());
  btnSpinAds->GetInChildren<Label>(true)->SetText(
      fmt::format("Free Spin \n ({} left)", maxAdSpinPerDay - adsSpinCount));
}

}  // namespace Kettlemoor

/*
 * Chooses which immersive ad layout suits the device and keeps the choice in `GameConfig`, where
 * the code that shows the ad reads it. Enabling sets the default; `SetNativeImmersiveFollowDevice`
 * replaces it by a lookup on the name derived from the screen size. Apart from that, it can hide
 * the ad through a named routine and tell whether the quiet time since its start is over.
 */
#include "game/ads/NativeImmersCustom.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/ui/DeviceName.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

namespace Kettlemoor {
namespace {

using Kivra::Extensions::NativeAds::Controllers::NativeImmersiveController;

constexpr const char* HIDE_ROUTINE = "HideNativeImmersive";
constexpr double QUIET_SECONDS = 10;

constexpr std::string_view DEFAULT_LAYOUT = "h464";
constexpr std::pair<std::string_view, std::string_view> LAYOUTS[] = {
    {"Redmi 12C", "W600"},      {"Z Flip 3", "w300"},   {"Fold2 5G Phone", "w300"},
    {"Redmi Note 10s", "w300"}, {"Long Phone", "w300"},
};

struct FirstRun {
  DateTime time;
};

// Names must match exactly, case included: "Z Flip 3" gives "w300", and an unlisted name gives the
// default. The view points at a constant, so it outlives the name passed in.
std::string_view LayoutFor(std::string_view device) {
  for (const auto& [name, layout] : LAYOUTS) {
    if (name == device) return layout;
  }
  return DEFAULT_LAYOUT;
}

// Looks once a frame until the ad shows, without a time limit; `StopRoutineHideNativeImmersive`
// ends the wait.
Routine HideNativeImmersive() {
  while (!NativeImmersiveController::Instance()->IsShowing()) co_await NextFrame{};
  NativeImmersiveController::Instance()->Hide();
}

}  // namespace

DateTime& NativeImmersCustom::realtimeShowNativeImmersive() { return PerRun<FirstRun>().time; }

void NativeImmersCustom::OnEnable() { GameConfig::Static().nativeImmerivelayout = DEFAULT_LAYOUT; }

void NativeImmersCustom::OnStart() { realtimeShowNativeImmersive() = DateTime::Now(); }

std::string NativeImmersCustom::GetDeviceNameByResolution(float width, float height) const {
  return DeviceNameFor(canvasFollowDevice, width, height);
}

void NativeImmersCustom::SetNativeImmersiveFollowDevice() {
  const Vec2 screen = Screen::Current().size;
  const std::string_view layout = LayoutFor(GetDeviceNameByResolution(screen.x, screen.y));
  GameConfig::Static().nativeImmerivelayout = layout;
  Log::Info("<color=yellow>qev_GameConfig.nativeImmerivelayout: {}</color>", layout);
}

void NativeImmersCustom::HideNativeImmersiveAction() { StartRoutine(HideNativeImmersive(), HIDE_ROUTINE); }

void NativeImmersCustom::StopRoutineHideNativeImmersive() { StopRoutine(HIDE_ROUTINE); }

bool NativeImmersCustom::CheckTimeShowNativeImmersive() const {
  const double elapsed = DateTime::Now().SecondsSince(realtimeShowNativeImmersive());
  // Strictly more: exactly 10 seconds still counts as quiet.
  const bool isShow = elapsed > QUIET_SECONDS;
  Log::Info("<color=cyan>qev_isShow: {}  timeCheck: {} </color>", ToText(isShow), ToText(elapsed));
  return isShow;
}

}  // namespace Kettlemoor

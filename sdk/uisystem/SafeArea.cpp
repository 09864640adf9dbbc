/*
 * Anchors a panel to the safe part of the screen. Each update compares the current area and screen
 * size with the last ones and rewrites the anchors only on a difference. The simulated device is
 * one setting shared by all instances, and it counts only in the editor.
 */
#include "sdk/uisystem/SafeArea.h"

#include <array>

#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace Kivra::inline UI {
namespace {

// As fractions of the screen: in portrait, then in landscape.
using SimulatedAreas = std::array<Rect, 2>;

constexpr SimulatedAreas NSA_iPhoneX{{{{0, 0.042f}, {1, 0.946f}}, {{0.054f, 0.056f}, {0.946f, 1}}}};
constexpr SimulatedAreas NSA_iPhoneXsMax{{{{0, 0.038f}, {1, 0.951f}}, {{0.049f, 0.051f}, {0.951f, 1}}}};
constexpr SimulatedAreas NSA_Pixel3XL_LSL{{{{0, 0}, {1, 0.942f}}, {{0.058f, 0}, {1, 1}}}};
constexpr SimulatedAreas NSA_Pixel3XL_LSR{{{{0, 0}, {1, 0.942f}}, {{0, 0}, {0.942f, 1}}}};

// In the order of `SimDevice`, after `None`.
constexpr std::array SIMULATED{NSA_iPhoneX, NSA_iPhoneXsMax, NSA_Pixel3XL_LSL, NSA_Pixel3XL_LSR};

struct Simulation {
  SafeArea::SimDevice device = SafeArea::SimDevice::None;
};

Rect GetSafeArea() {
  if (SafeArea::Sim() == SafeArea::SimDevice::None || !Device::Current().isEditor) return Screen::SafeArea();
  const Vec2 screen = Screen::Current().size;
  // `None` has no entry in the table, hence the minus one. A square screen takes the landscape
  // area. For iPhoneX at 1000 by 2000 the portrait area runs from y 84 to y 1892.
  const Rect& area = SIMULATED[static_cast<size_t>(SafeArea::Sim()) - 1][screen.y > screen.x ? 0 : 1];
  return {area.min * screen, area.max * screen};
}

}  // namespace

SafeArea::SimDevice& SafeArea::Sim() { return PerRun<Simulation>().device; }

void SafeArea::OnCreate() {
  Panel = Get<RectTransform>();
  if (Panel) return Refresh();
  Log::Error("Cannot apply safe area - no RectTransform found on {}", Name());
  Destroy(GetObject());
}

void SafeArea::Refresh() {
  const Rect area = GetSafeArea();
  // The size is compared as well, because the same area in pixels makes other fractions on another
  // screen.
  if (!Panel || (area == LastSafeArea && Screen::Current().size == LastScreenSize)) return;
  LastScreenSize = Screen::Current().size;
  LastSafeArea = area;
  Apply(area);
}

void SafeArea::Apply(Rect area) {
  const Vec2 screen = LastScreenSize;
  for (const int axis : {0, 1}) {
    // An axis that does not conform spans the whole screen.
    if (axis == 0 ? ConformX : ConformY) continue;
    area.min[axis] = 0;
    area.max[axis] = screen[axis];
  }
  // The area is already remembered here, so one with a negative edge leaves the old anchors in
  // place until the area or the screen changes.
  if (std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
    Panel->SetAnchors(area.min / screen, area.max / screen);
  }
  if (Logging) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Name(), area.min.x,
              area.min.y, area.Size().x, area.Size().y, LastScreenSize.x, LastScreenSize.y);
  }
}

}  // namespace Kivra::inline UI

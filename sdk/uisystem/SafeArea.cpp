#include "sdk/uisystem/SafeArea.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"

namespace Kivra::inline UI {

void SafeArea::OnCreate() {
  Panel = Get<RectTransform>();
  if (Panel) return Refresh();
  Log::Error("Cannot apply safe area - no RectTransform found on {}", Name());
  Destroy(GetObject());
}

void SafeArea::Refresh() {
  if (!Panel || (Screen::SafeArea() == LastSafeArea && Screen::Current().size == LastScreenSize)) return;
  LastScreenSize = Screen::Current().size;
  LastSafeArea = Screen::SafeArea();
  Apply(LastSafeArea);
}

void SafeArea::Apply(Rect area) {
  const Vec2 screen = LastScreenSize;
  for (const int axis : {0, 1}) {
    if (axis == 0 ? ConformX : ConformY) continue;
    area.min[axis] = 0;
    area.max[axis] = screen[axis];
  }
  if (std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
    Panel->SetAnchors(area.min / screen, area.max / screen);
  }
  if (Logging) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Name(), area.min.x,
              area.min.y, area.Size().x, area.Size().y, LastScreenSize.x, LastScreenSize.y);
  }
}

}  // namespace Kivra::inline UI

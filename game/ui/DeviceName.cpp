/*
 * Finds a device's name by comparing the screen's height / width with the rows of a table, in
 * their order.
 */
#include "game/ui/DeviceName.h"

#include "engine/core/Text.h"
#include "engine/platform/Log.h"

namespace Kettlemoor {

std::string DeviceNameFor(Ref<CanvasFollowDevice> table, float width, float height) {
  constexpr float TOLERANCE = 0.02f;
  // Keeps the division below from a zero width.
  if (width == 0 || height == 0) return "Invalid Resolution";

  const float aspect = height / width;
  Log::Info("<color=yellow>qev_Width: {}, Height: {}, Aspect: {}</color>", ToText(width), ToText(height),
            ToText(aspect));
  if (!table) return UNKNOWN_DEVICE;
  for (const ResolutionInfor& row : table->Resolutions) {
    // A screen of 1000 by 2000 gives 2.0, which a row of 2.01 matches; with two such rows the
    // earlier one wins.
    if (std::abs(aspect - row.AspectCam) <= TOLERANCE) return row.Name;
  }
  return UNKNOWN_DEVICE;
}

}  // namespace Kettlemoor

/*
 * Copies the remote settings for immersive ads to their controller: the retry count, the refresh
 * interval and the ad unit ids, which it gathers from the configured units.
 */
#include "game/ads/NativeImmersiveLoader.h"

#include "engine/platform/Log.h"
#include "sdk/mediation/settings/AdSections.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

namespace Kettlemoor {

void NativeImmersiveLoader::GetNativeImmersiveConfig_Android() {
  const auto config = Remote::NativeImmersiveConfigSDK::Instance();
  const auto controller = Kivra::Extensions::NativeAds::Controllers::NativeImmersiveController::Instance();
  controller->MaxRetryCount = config->RetryCount;
  controller->RefreshInterval = config->IntervalTime;
  // The two numbers above are already set by now; on either error only the ids stay as they were.
  if (config->Units.empty()) return Log::Error("<color=red>qev_NativeImmersive: Units không được cấu hình</color>");

  std::vector<std::string> ids;
  for (const auto& unit : config->Units) {
    // Takes only a unit's first key and skips units without one, so three units of which one is
    // empty give two ids.
    if (!unit.Keys.empty()) ids.push_back(unit.Keys.front());
  }
  if (ids.empty()) return Log::Error("<color=red>qev_NativeImmersive: Không tìm thấy ad unit ID hợp lệ</color>");

  controller->SetAdUnitIds(ids);
  Log::Info("<color=green>qev_NativeImmersive: Đã thiết lập {} ad unit IDs</color>", ids.size());
}

}  // namespace Kettlemoor

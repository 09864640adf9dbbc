/*
 * Sorts the device into tablet or phone, asking afresh at each call. The general questions and
 * both texts rest on the Android check, while the iOS check works from the model name and the
 * pixel size. An exception inside a check counts as no tablet.
 */
#include "sdk/utils/DeviceTypeChecker.h"

#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "sdk/core/JavaCalls.h"

namespace Kivra::DeviceTypeChecker {
namespace {

// In density-independent units: 1200 pixels at a density of 2 make 600, which already counts as a
// tablet.
constexpr int TABLET_WIDTH_DP = 600;
constexpr int TABLET_SIDE_PIXELS = 768;
constexpr float PHONE_ASPECT = 1.5f;

}  // namespace

bool IsTablet() { return IsTabletAndroid(); }

bool IsPhone() { return !IsTabletAndroid(); }

bool IsTabletAndroid() {
  try {
    const auto resources = NotNull(JavaBridge::Current().CurrentActivity()).Call<JavaRef>("getResources");
    const auto configuration = NotNull(resources).Call<JavaRef>("getConfiguration");
    return NotNull(configuration).Get<int32_t>("smallestScreenWidthDp") >= TABLET_WIDTH_DP;
  } catch (const std::exception& error) {
    Log::Error("Failed to determine Android device type: {}", error.what());
    return false;
  }
}

bool IsTabletIOS() {
  try {
    if (ToLower(Device::Current().model).find("ipad") != std::string::npos) return true;
    // Ordering the sides makes the answer the same in portrait and landscape.
    const int longSide = std::max(Screen::Width(), Screen::Height());
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    // 2048 by 1536 gives 1.33 and passes, 1920 by 1080 gives 1.78 and does not. As whole numbers
    // both quotients would be 1.
    return longSide >= TABLET_SIDE_PIXELS &&
           static_cast<float>(longSide) / static_cast<float>(shortSide) < PHONE_ASPECT;
  } catch (const std::exception& error) {
    Log::Error("Failed to determine iOS device type: {}", error.what());
    return false;
  }
}

std::string GetDeviceType() { return IsTabletAndroid() ? "Tablet" : "Phone"; }

std::string GetDetailedDeviceInfo() {
  const Device& device = Device::Current();
  return fmt::format("Type: {}, Platform: {}, Model: {}, Resolution: {}x{}", GetDeviceType(), ToText(device.platform),
                     device.model, Screen::Width(), Screen::Height());
}

}  // namespace Kivra::DeviceTypeChecker
